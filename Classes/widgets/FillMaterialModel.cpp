/*
 * Runs a sticker as a small state machine: the frame is shown or hidden, and a touch either moves
 * the sticker or scales and turns it. The touch that begins picks the mode, shows the frame and
 * stops the hide timer; the touch that ends lowers the sticker again and restarts the timer. The
 * sticker and its close button have separate listeners, and both swallow the touches they accept.
 * Drag limits are kept in world coordinates, while positions are set in the parent's.
 */
#include "widgets/FillMaterialModel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Texture.h"
#include "shell/AudioHelp.h"

using engine::Rect;
using engine::Touch;
using engine::Vec2;

namespace {
const char* const kFramePicture = "controlTip_bg.png";
const char* const kClearFramePicture = "controlTip_bg_Clear.png";
const char* const kClosePicture = "controlTip_close.png";
const char* const kHandlePicture = "controlTip_magnify.png";
const engine::Rgb8 kPressedGrey(166, 166, 166);
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kHideDelay = 1.0f;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

bool visibleUpwards(const engine::Node* node) {
  for (; node; node = node->parent())
    if (!node->isVisible()) return false;
  return true;
}
}  // namespace

// The delete button: a picture that greys while pressed and answers a touch that ends on it.
// A cancelled touch is no press, and the release gives back the colour it had before.
class FillMaterialModel::CloseButton : public engine::Sprite {
 public:
  static CloseButton* create(std::function<void(engine::Object*)> onPressed) {
    return engine::createObjectWith<CloseButton>(&CloseButton::initButton, std::move(onPressed));
  }
  ~CloseButton() override {
    // The listener's functions capture the button, so the registration must not outlive it.
    if (listener) dispatcher()->removeListener(listener.get());
  }
  void setEnable(bool enable) { enabled = enable; }
  bool isEnable() const { return enabled; }

 private:
  bool initButton(std::function<void(engine::Object*)> onPressed) {
    if (!initFromFile(kClosePicture)) return false;
    pressed = std::move(onPressed);
    listen();
    return true;
  }
  void listen() {
    listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, engine::Event*) { return began(touch); };
    listener->onTouchMoved = [](Touch*, engine::Event*) {};
    listener->onTouchEnded = [this](Touch* touch, engine::Event*) { finish(touch, true); };
    listener->onTouchCancelled = [this](Touch* touch, engine::Event*) { finish(touch, false); };
    dispatcher()->addListenerWithSceneGraphPriority(listener.get(), this);
  }
  bool contains(const Touch* touch) const {
    return Rect(Vec2::Zero, contentSize()).contains(touchToLocal(touch));
  }
  bool began(Touch* touch) {
    // The whole parent chain is checked, because the button can be visible itself while an
    // ancestor is hidden.
    if (!enabled || !visibleUpwards(this) || !contains(touch)) return false;
    restColor = color();
    setColor(kPressedGrey);
    return true;
  }
  void finish(Touch* touch, bool ended) {
    // The colour comes back before the callback runs, because the callback leads to deleteSelf,
    // which takes the sticker and this button with it out of the tree.
    setColor(restColor);
    if (ended && contains(touch) && pressed) pressed(this);
  }

  engine::RefPtr<engine::TouchListener> listener;
  std::function<void(engine::Object*)> pressed;
  engine::Rgb8 restColor = engine::Rgb8::White;
  bool enabled = true;
};

FillMaterialModel* FillMaterialModel::create(const char* materialPath) {
  using PathInit = bool (FillMaterialModel::*)(const char*);
  // The cast picks the overload taking a path, since the class also brings in the init functions
  // of Sprite.
  return engine::createObjectWith<FillMaterialModel>(static_cast<PathInit>(&FillMaterialModel::init),
                                                     materialPath);
}

FillMaterialModel::~FillMaterialModel() {
  if (touchListener) dispatcher()->removeListener(touchListener.get());
}

engine::Sprite* FillMaterialModel::getCloseButton() const { return closeButton; }

bool FillMaterialModel::init(const char* path) {
  // A placeholder texture counts as a failed load here, so no sticker is made without its real
  // frame.
  if (!initFromFile(kFramePicture) || !texture() || texture()->isPlaceholder()) return false;
  materialPath = path ? path : "";
  const engine::Director* director = engine::Director::getInstance();
  const Vec2 origin = director->getVisibleOrigin();
  const engine::Size visible = director->getVisibleSize();
  // Default range for the centre, with its lower edge 250 above the visible origin; setMoveRect
  // replaces it.
  moveRect = Rect(origin.x, origin.y + 250, visible.width, visible.height);

  touchListener = engine::TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  touchListener->onTouchCancelled = [this](Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
  dispatcher()->addListenerWithSceneGraphPriority(touchListener.get(), this);

  closeButton = CloseButton::create([this](engine::Object* sender) { deleteSelf(sender); });
  scaleHandle = engine::Sprite::create(kHandlePicture);
  materialSprite = engine::Sprite::create(materialPath);
  if (!closeButton) return false;
  closeButton->setPosition(0, 200);
  scaleHandle->setPosition(200, 0);
  materialSprite->setPosition(100, 100);
  // The order of -1 sorts the material before the close button and the handle, which are added
  // with the default order.
  addChild(materialSprite, -1);
  addChild(closeButton);
  addChild(scaleHandle);
  return true;
}

void FillMaterialModel::onEnter() {
  engine::Sprite::onEnter();
  // A sticker nobody touches hides its frame one second after it enters the scene.
  scheduleOnce(&FillMaterialModel::updateTipsFrameStatus, kHideDelay);
}

void FillMaterialModel::onExit() {
  unschedule(&FillMaterialModel::updateTipsFrameStatus);
  engine::Sprite::onExit();
}

void FillMaterialModel::showFrame() {
  closeButton->setEnable(true);
  closeButton->setVisible(true);
  scaleHandle->setVisible(true);
  setTextureFile(kFramePicture);
  frameShown = true;
}

void FillMaterialModel::updateTipsFrameStatus(float) {
  closeButton->setEnable(false);
  closeButton->setVisible(false);
  scaleHandle->setVisible(false);
  setTextureFile(kClearFramePicture);
  frameShown = false;
}

// Holds until showFrame runs, which enables the button again.
void FillMaterialModel::setNotDeleteSelf() { closeButton->setEnable(false); }

bool FillMaterialModel::onTouchBegan(Touch* touch, engine::Event*) {
  if (!enabled) return false;
  const Vec2 local = touchToLocal(touch);
  // The margin is added on both sides, hence twice in the size: a 200 by 200 frame takes touches
  // from -27 to 227 on each axis.
  const Rect hitArea(-kTouchMargin, -kTouchMargin, contentSize().width + 2 * kTouchMargin,
                     contentSize().height + 2 * kTouchMargin);
  if (!hitArea.contains(local)) return false;
  if (!frameShown) showFrame();
  // A pending hide would otherwise fire while the finger is still down.
  unschedule(&FillMaterialModel::updateTipsFrameStatus);
  // Must be matched by exactly one lowering in onTouchEnded: order 3 becomes 53 and then 3 again.
  setLocalZ(localZ() + kTouchedRaise);
  // Here kNone means the touch began on the handle. The first move switches it to kScaleRotate, so
  // a tap on the handle changes neither size nor angle.
  touchMode = scaleHandle->boundingBox().contains(local) ? kNone : kMove;
  startRotation = rotation();
  return true;
}

void FillMaterialModel::onTouchMoved(Touch* touch, engine::Event*) {
  if (touchMode == kMove) {
    setPosition(position() + touch->getDelta());
    clampIntoMoveRect();
    return;
  }
  touchMode = kScaleRotate;
  // Touch locations are in world coordinates, so the centre is brought there before the two are
  // subtracted.
  const Vec2 centre = parent() ? parent()->toWorld(position()) : position();
  const Vec2 now = touch->getLocation() - centre;
  const Vec2 start = touch->getStartLocation() - centre;
  // The size follows the finger's distance from the centre, not the change since the touch began.
  // A distance of 141.42 gives scale 1, 212.13 gives 1.5, and anything under 70.71 stays at 0.5.
  setScale(std::clamp(now.length() / kHandleReach, kMinScale, kMaxScale));
  // Signed angle from the starting direction to the current one. From (100, 0) to (0, 100) the
  // cross product is 10000 and the dot product 0, which gives 90 degrees, and the rotation becomes
  // startRotation - 90. Measuring from the start of the touch keeps rounding from piling up over
  // many moves.
  const float turned = std::atan2(start.cross(now), start.dot(now)) * kDegreesPerRadian;
  setRotation(startRotation - turned);
}

// Brings the centre back to the edge it has crossed. The world position is worked out anew for
// each edge, so every test sees the corrections made before it. Without a parent there is no space
// to convert to, and the position is left alone.
void FillMaterialModel::clampIntoMoveRect() {
  if (!parent()) return;
  const Vec2 lowCorner(moveRect.minX(), moveRect.minY());
  const Vec2 highCorner(moveRect.maxX(), moveRect.maxY());
  if (parent()->toWorld(position()).x < moveRect.minX()) {
    setPositionX(parent()->toLocal(lowCorner).x);
    engine::log("---%f", toLocal(lowCorner).x);
  }
  if (parent()->toWorld(position()).x > moveRect.maxX()) setPositionX(parent()->toLocal(highCorner).x);
  if (parent()->toWorld(position()).y < moveRect.minY()) setPositionY(parent()->toLocal(lowCorner).y);
  if (parent()->toWorld(position()).y > moveRect.maxY()) setPositionY(parent()->toLocal(highCorner).y);
}

void FillMaterialModel::onTouchEnded(Touch*, engine::Event*) {
  touchMode = kNone;
  setLocalZ(localZ() - kTouchedRaise);
  scheduleOnce(&FillMaterialModel::updateTipsFrameStatus, kHideDelay);
}

// A cancelled touch needs the same clean-up, or the sticker would stay raised and its frame would
// never be timed out.
void FillMaterialModel::onTouchCancelled(Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }

void FillMaterialModel::deleteSelf(engine::Object*) {
  // Through the game's sound service, so the player's effect switch and volume apply.
  AudioHelp::getInstance()->playDeleteEffect();
  // Comes last, since leaving the parent can drop the last reference to the sticker.
  removeFromParent();
}
