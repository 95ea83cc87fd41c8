/*
 * Builds a sprite that follows the finger and turns raw touches into delegate calls. Entering the
 * scene fixes the offsets, the home point and the touch listener, so the touch handlers rely on
 * onEnter having run. Each permitted move shifts the position and tests the judge point against
 * the target rectangles; the lift tests it again and may start the trip home. moveBack locks out
 * touches through m_bEventCancelled, and moveOver unlocks them when the trip ends.
 */
#include "widgets/ToolSprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/TextureCache.h"

using engine::Rect;
using engine::Touch;
using engine::Vec2;

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The rectangle's corner is used as a position inside debugParent, so the panel covers the tested
// area only if that node's space matches the rectangle's. Anchor (0, 0) makes the position the
// lower left corner.
void addDebugPanel(const Rect& rect, engine::Node* debugParent, int z) {
  engine::ColorLayer* panel =
      engine::ColorLayer::create(engine::Rgba8(255, 0, 0, 100), rect.size.width, rect.size.height);
  panel->setAnchorIgnored(false);
  panel->setAnchor(Vec2(0, 0));
  panel->setPosition(rect.minX(), rect.minY());
  debugParent->addChild(panel, z);
}
}  // namespace

ToolSprite* ToolSprite::create(const char* firstFile, const char* secondFile) {
  auto* tool = new (std::nothrow) ToolSprite();
  if (tool && tool->init(firstFile, secondFile)) {
    tool->autorelease();
    return tool;
  }
  delete tool;
  return nullptr;
}

// One texture serves as first and second picture, so moveOver puts this same one back. A null
// texture gives nullptr.
ToolSprite* ToolSprite::createWithTexture(engine::Texture* texture) {
  auto* tool = new (std::nothrow) ToolSprite();
  if (tool && texture && tool->initFromTexture(texture) && tool->initData()) {
    tool->m_firstTexture = texture;
    tool->m_secondTexture = texture;
    tool->m_firstTextureRect = tool->m_secondTextureRect = Rect(Vec2::Zero, texture->size());
    tool->autorelease();
    return tool;
  }
  delete tool;
  return nullptr;
}

ToolSprite::~ToolSprite() {
  // The listener's callbacks hold this object's address, so it must leave the dispatcher before
  // the object goes. The release pairs with the retain in onEnter.
  if (m_pListener) {
    dispatcher()->removeListener(m_pListener);
    m_pListener->release();
  }
}

// Without a second file the first serves as both. The sprite starts with the second picture; the
// first is kept in m_firstTexture.
bool ToolSprite::init(const char* firstFile, const char* secondFile) {
  if (!firstFile) return false;
  if (!secondFile) secondFile = firstFile;
  // A tool whose picture is missing would be an invisible, untouchable hole in the step.
  if (!engine::files().exists(secondFile)) {
    engine::logAt(engine::LogLevel::Error, "ToolSprite: cannot load %s", secondFile);
    return false;
  }
  if (!initFromFile(secondFile)) return false;
  setTextureByFileName(firstFile, secondFile);
  return initData();
}

// Stores the textures and their full-size rectangles without touching the shown picture, which
// changes when moveOver next runs. A texture that fails to load gets an empty rectangle.
void ToolSprite::setTextureByFileName(const char* firstFile, const char* secondFile) {
  engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
  m_firstTexture = cache->load(firstFile ? firstFile : "");
  m_secondTexture = cache->load(secondFile ? secondFile : "");
  m_firstTextureRect = Rect(Vec2::Zero, m_firstTexture ? m_firstTexture->size() : engine::Size::Zero);
  m_secondTextureRect = Rect(Vec2::Zero, m_secondTexture ? m_secondTexture->size() : engine::Size::Zero);
}

bool ToolSprite::initData() {
  m_moveRect = Rect::Zero;
  m_noBackRect = Rect::Zero;
  m_parentOrigin = Vec2::Zero;
  // With the response point on the anchor the offset is (0, 0), so the tool is judged by its own
  // position until setResponsePoint says otherwise.
  m_responsePoint = anchor();
  return true;
}

// The point is a fraction of the content size, like the anchor. A 200 by 100 tool with anchor
// (0.5, 0.5) and point (0.5, 0) gets the offset (0, -50), the middle of its bottom edge. The
// tool's scale is not counted.
void ToolSprite::setResponsePoint(Vec2 point) {
  m_responsePoint = point;
  m_responseOffset = Vec2((m_responsePoint.x - anchor().x) * contentSize().width,
                          (m_responsePoint.y - anchor().y) * contentSize().height);
}

Rect ToolSprite::worldBox(engine::Node* node) {
  return node->toWorldTransform().applyToRect(Rect(Vec2::Zero, node->contentSize()));
}

void ToolSprite::addRect(const Rect& rect, engine::Node* debugParent) {
  if (isContain(rect)) return;
  if (debugParent) addDebugPanel(rect, debugParent, 100);
  m_vTargetRects.push_back(rect);
}

void ToolSprite::addRectByNode(engine::Node* node, engine::Node* debugParent) {
  if (!node) return;
  if (!node->parent()) engine::log("this node has not been added to parent,rect maybe incorrect!");
  // The box is measured once, here; the stored rectangle does not follow a node that moves later.
  const Rect rect = worldBox(node);
  engine::log("====================>minX:%f  minY:%f  maxX:%f    maxY:%f", rect.minX(), rect.minY(),
              rect.maxX(), rect.maxY());
  if (debugParent) addDebugPanel(rect, debugParent, 0);
  // The panel was drawn above at z 0, so null keeps addRect from drawing a second one.
  addRect(rect, nullptr);
}

void ToolSprite::setMoveRectByNode(engine::Node* node) {
  if (node) m_moveRect = worldBox(node);
}

void ToolSprite::setNoBackRectByNode(engine::Node* node) {
  if (node) m_noBackRect = worldBox(node);
}

// Where rectangles overlap, the one added first wins; -1 means the point is in none.
int ToolSprite::isInRect(Vec2 point) const {
  for (size_t i = 0; i < m_vTargetRects.size(); ++i) {
    if (m_vTargetRects[i].contains(point)) return static_cast<int>(i);
  }
  return -1;
}

// The position is in the parent's space; adding the parent's lower left world corner gives world
// coordinates as long as the parent is neither scaled nor rotated.
Vec2 ToolSprite::getJudgePosition() const { return position() + m_responseOffset + m_parentOrigin; }

void ToolSprite::onEnter() {
  engine::Sprite::onEnter();
  // Worked out again because the size or the anchor may have changed since setResponsePoint.
  m_responseOffset = Vec2((m_responsePoint.x - anchor().x) * contentSize().width,
                          (m_responsePoint.y - anchor().y) * contentSize().height);
  if (parent()) {
    const Rect box = worldBox(parent());
    m_parentOrigin = Vec2(box.minX(), box.minY());
  }
  // Replaces a point given to setOriginalPoint before the entry, so a different home must be set
  // after it.
  m_originalPoint = position();
  // One listener per tool, registered again on each entry, so re-entering a scene never
  // piles up listeners.
  if (!m_pListener) {
    m_pListener = engine::TouchListener::create();
    // Keeps the listener alive while it is off the dispatcher.
    m_pListener->retain();
    m_pListener->setSwallowTouches(true);
    m_pListener->onTouchBegan = [this](Touch* t, engine::Event* e) { return TouchBegan(t, e); };
    m_pListener->onTouchMoved = [this](Touch* t, engine::Event* e) { TouchMoved(t, e); };
    m_pListener->onTouchEnded = [this](Touch* t, engine::Event* e) { TouchEnded(t, e); };
    m_pListener->onTouchCancelled = [this](Touch* t, engine::Event* e) { TouchCancelled(t, e); };
  }
  dispatcher()->removeListener(m_pListener);
  dispatcher()->addListenerWithSceneGraphPriority(m_pListener, this);
}

void ToolSprite::onExit() { engine::Sprite::onExit(); }

// The bounding box is in the parent's space, so the touch is converted to it first. With dragging
// off the touch is still claimed, and the delegate hears onTouchCancel in place of onTouchDown.
bool ToolSprite::TouchBegan(Touch* touch, engine::Event*) {
  if (m_bEventCancelled || !isVisible()) return false;
  const Vec2 inParent = parent() ? parent()->toLocal(touch->getLocation()) : touch->getLocation();
  if (!boundingBox().contains(inParent)) return false;
  if (m_pDelegate) {
    if (m_bDrag) {
      m_pDelegate->onTouchDown(this, touch);
    } else {
      m_pDelegate->onTouchCancel(this, touch);
    }
  }
  return true;
}

void ToolSprite::TouchMoved(Touch* touch, engine::Event*) {
  if (m_bEventCancelled || !m_bDrag) return;
  if (!m_bIsMove) {
    if (m_pDelegate) m_pDelegate->onTouchMove(this, touch);
    return;
  }
  const Vec2 delta = touch->getDelta();
  // The judge point is tested where it would land, before the sprite moves. A zero m_moveRect
  // means no limit.
  const Vec2 judge = getJudgePosition() + delta;
  if (m_moveRect == Rect::Zero || m_moveRect.contains(judge)) {
    setPosition(position() + delta);
    const int index = isInRect(judge);
    if (m_pDelegate) {
      if (index < 0) {
        m_pDelegate->onTouchMoveOutRect(this, touch);
      } else {
        m_pDelegate->onTouchMoveInRect(this, touch, m_vTargetRects[static_cast<size_t>(index)], index);
      }
    }
  } else {
    // Only an axis that went over is set, so that the judge point lands on the edge: with maxX
    // 500, shift.x 30 and judge.x 510 the position's x becomes 470. This branch makes no in or out
    // call.
    const Vec2 shift = m_responseOffset + m_parentOrigin;
    if (judge.x > m_moveRect.maxX()) setPositionX(m_moveRect.maxX() - shift.x);
    if (judge.x < m_moveRect.minX()) setPositionX(m_moveRect.minX() - shift.x);
    if (judge.y > m_moveRect.maxY()) setPositionY(m_moveRect.maxY() - shift.y);
    if (judge.y < m_moveRect.minY()) setPositionY(m_moveRect.minY() - shift.y);
  }
  if (m_pDelegate) m_pDelegate->onTouchMove(this, touch);
}

// onTouchUp comes before the judge point is read, so a delegate that moves the tool or changes the
// rectangles there affects the result. A delegate that calls cancelEvent(true) in one of these
// calls keeps the tool where it is, as moveBack then returns early.
void ToolSprite::TouchEnded(Touch* touch, engine::Event*) {
  if (m_bEventCancelled || !m_bDrag) return;
  if (m_pDelegate) m_pDelegate->onTouchUp(this, touch);
  const Vec2 judge = getJudgePosition();
  const int index = isInRect(judge);
  if (m_pDelegate) {
    if (index >= 0) {
      m_pDelegate->onTouchUpInRect(this, touch, m_vTargetRects[static_cast<size_t>(index)], index);
    } else {
      m_pDelegate->onTouchUpOutRect(this, touch);
    }
  }
  if (m_noBackRect == Rect::Zero || !m_noBackRect.contains(judge)) moveBack();
}

// An interrupted touch counts as a lift, target test and return included.
void ToolSprite::TouchCancelled(Touch* touch, engine::Event* event) { TouchEnded(touch, event); }

// Touches are refused during the 0.3 second trip. Code that stops the tool's actions on the way
// must call moveOver or cancelEvent(false), or the tool stays locked.
void ToolSprite::moveBack() {
  if (!m_bDragBack || m_bEventCancelled) return;
  m_bEventCancelled = true;
  runAction(engine::Sequence::create(
      engine::MoveTo::create(0.3f, m_originalPoint),
      engine::CallWithTarget::create([this](engine::Node* sender) { moveOver(sender); })));
}

// Undoes a scale or picture set during the drag, then lets touches in again.
void ToolSprite::moveOver(engine::Node*) {
  setScale(1.0f);
  if (m_secondTexture) {
    setTexture(m_secondTexture.get());
    setTextureRect(m_secondTextureRect);
  }
  m_bEventCancelled = false;
}
