#include "widgets/FruitSprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "shell/AdapterScreen.h"
#include "widgets/ActionHelper.h"
#include "widgets/KnifeSprite.h"

using engine::Event;
using engine::Sprite;
using engine::Touch;
using engine::Vec2;

namespace {

const char* const kGuidePicture = "images/cut/line1.png";
const char* const kArrowPicture = "images/cut/cut_arrow.png";
const Vec2 kArrowOffset(20, 20);
constexpr int kBoardZ = 4;
constexpr int kGuideZ = 5;
constexpr int kArrowZ = 10;
// The halves of a food of two pieces part in a fixed time, whatever the knife's speed.
constexpr float kPartTime = 0.2f;

}  // namespace

bool FruitSprite::lockDrag = true;

FruitSprite::FruitSprite() {
  swallowTouches = true;
  moveType = kMoveEndInRect;
}

FruitSprite* FruitSprite::create(const std::vector<std::string>& pictures) {
  return engine::createObjectWith<FruitSprite>(&FruitSprite::initWithPictures, pictures);
}

bool FruitSprite::initWithPictures(const std::vector<std::string>& pictures) {
  if (pictures.empty() || !initFromFile(pictures.front())) return false;
  pictureNames = pictures;
  return true;
}

void FruitSprite::registKnife(KnifeSprite* bound) {
  knife = bound;
  if (!finished) moveToStartPos();
}

void FruitSprite::unRegistKnife() {
  if (knife) knife->setCurrentFruit(nullptr);
  knife = nullptr;
}

void FruitSprite::hideVector() {
  for (Sprite* arrow : arrows) arrow->setOpacity(0);
  for (Sprite* guide : guides) guide->setOpacity(0);
}

void FruitSprite::moveToStartPos() {
  if (!knife) return;
  if (cutSegments.empty() || cutSegments.front().size() < 2) {
    engine::logAt(engine::LogLevel::Warn, "FruitSprite: %s has no cut left for its knife",
                  pictureNames.front().c_str());
    return;
  }
  const Segment& segment = cutSegments.front();
  const Vec2 start = toWorld(segment[0]);
  const Vec2 end = toWorld(segment[1]);
  knife->moveToStartPoint(start);
  knife->setEndVec(end);
  knife->setLine(end - start);
  if (!arrows.empty() && parent()) {
    Sprite* arrow = arrows.front();
    ActionHelper::runMoveHideAction(arrow, arrow->position(),
                                    parent()->toLocal(toWorld(segment[1] + kArrowOffset)), 0.5f);
  }
}

bool FruitSprite::onTouchBegan(Touch* touch, Event* event) {
  if (lockDrag || !MoveSprite::onTouchBegan(touch, event)) return false;
  if (!finished) lockDrag = true;
  return true;
}

void FruitSprite::backEnd() {
  MoveSprite::backEnd();
  if (!finished) lockDrag = false;
}

void FruitSprite::onTouchEnded(Touch* touch, Event* event) {
  if (!isInLimitRect()) {
    onTouchCancle(touch, event);
    return;
  }
  if (!finished) buildPieces(true);
  if (touchEndedInsideCallback) touchEndedInsideCallback(this, tag(), touch);
}

void FruitSprite::buildPieces(bool atBoard) {
  setEnable(false);
  if (parent()) parent()->reorderChild(this, kBoardZ);
  const int count = static_cast<int>(pictureNames.size());
  for (int i = 1; i < count; ++i) {
    Sprite* piece = Sprite::create(pictureNames[static_cast<size_t>(i)]);
    if (!piece) {
      engine::logAt(engine::LogLevel::Error, "FruitSprite: piece picture %s is missing; using an empty piece",
                    pictureNames[static_cast<size_t>(i)].c_str());
      piece = Sprite::create();
    }
    if (i == 1 && atBoard) {
      setFrame(engine::SpriteFrame::create());
      setContentSize(piece->contentSize());
      setAnchor(Vec2(0.5f, 0.5f));
      const Vec2 world = AdapterScreen::getInstance()->getExactPostion(boardPosition);
      setPosition(parent() ? parent()->toLocal(world) : world);
    }
    piece->setPosition(Vec2(piece->contentSize().width / 2, piece->contentSize().height / 2));
    addChild(piece, atBoard && fruitZorder == kEarlierPiecesOnTop ? count - i : i);
    pieces.push_back(piece);
  }
  for (const Segment& segment : cutSegments) {
    if (segment.size() < 2) continue;
    Sprite* guide = Sprite::create(kGuidePicture);
    if (!guide) guide = Sprite::create();
    guide->setPosition(toLocal((toWorld(segment[0]) + toWorld(segment[1])) * 0.5f));
    addChild(guide, kGuideZ);
    guides.push_back(guide);

    Sprite* arrow = Sprite::create(kArrowPicture);
    if (!arrow) arrow = Sprite::create();
    arrow->setAnchor(Vec2(0.5f, 0));
    const Vec2 world = toWorld(segment[0]) + kArrowOffset;
    arrow->setPosition(parent() ? parent()->toLocal(world) : world);
    arrow->setVisible(false);
    if (parent()) parent()->addChild(arrow, kArrowZ);
    arrows.push_back(arrow);
  }
  savePosition();
}

void FruitSprite::removeFirstHint() {
  if (!guides.empty()) {
    guides.front()->removeFromParent();
    guides.erase(guides.begin());
  }
  if (!arrows.empty()) {
    arrows.front()->removeFromParent();
    arrows.erase(arrows.begin());
  }
}

void FruitSprite::cut(float speed) {
  if (finished) return;
  cutSpeed = speed;
  if (!knife) return;
  knife->stopAllActions();
  knife->setEnable(false);
  removeFirstHint();

  const int n = static_cast<int>(pieces.size());
  const int i = cutIndex;
  if (n == 0 || i >= n - 1) return;
  const float time = speed * 0.2f;
  Vec2 shift;
  Sprite* partner = nullptr;
  Vec2 partnerShift;
  float partnerTime = time;
  if (n == 2) {
    shift = Vec2(-20, 0);
    partner = pieces.at(1);
    partnerShift = Vec2(20, 0);
    partnerTime = kPartTime;
  } else if (i < n - 2) {
    shift = Vec2(30.f * i - 30.f * n + 60.f, 0);
  } else {
    partner = pieces.at(static_cast<size_t>(i + 1));
    partnerShift = Vec2(30, 0);
  }
  if (partner) partner->runAction(engine::MoveBy::create(partnerTime, partnerShift));
  if (cutStepCallback) cutStepCallback(this);
  engine::RefPtr<FruitSprite> self(this);
  pieces.at(static_cast<size_t>(i))
      ->runAction(engine::Sequence::create(engine::MoveBy::create(time, shift),
                                           engine::Call::create([self] { self->stepDone(); })));
  ++cutIndex;
}

void FruitSprite::stepDone() {
  if (cutIndex == static_cast<int>(pieces.size()) - 1) {
    finish();
    return;
  }
  if (!cutSegments.empty()) cutSegments.erase(cutSegments.begin());
  moveToStartPos();
}

void FruitSprite::finish() {
  finished = true;
  lockDrag = false;
  unRegistKnife();
  if (cutEndCallback) {
    FruitCallback once = std::move(cutEndCallback);
    cutEndCallback = nullptr;
    once(this);
  }
}
