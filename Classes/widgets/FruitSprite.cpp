/*
 * Leads a bound knife through a list of cuts, the front entry of cutSegments being the current
 * one. Ending a touch on the dough slab lays out its pieces, guides and arrows. Each call to cut
 * then shows the next piece picture and either sends the knife to the following segment or
 * finishes. Finishing unbinds the knife and reports once through cutEndCallback.
 */
#include "widgets/FruitSprite.h"

#include "engine/actions/Actions.h"
#include "shell/AudioHelp.h"
#include "widgets/ActionHelper.h"
#include "widgets/KnifeSprite.h"

using engine::Sprite;
using engine::Vec2;

// Shared by all foods; it starts locked, and any food that finishes its cuts clears it.
bool FruitSprite::lockDrag = true;

namespace {
const char* const kGuidePicture = "images/cut/line1.png";
const char* const kArrowPicture = "images/cut/cut_arrow.png";
}  // namespace

FruitSprite* FruitSprite::create(const std::vector<std::string>& pictures) {
  return engine::createObjectWith<FruitSprite>(&FruitSprite::initWithPictures, pictures);
}

FruitSprite::FruitSprite() {
  swallowTouches = true;
  moveType = kMoveEndInRect;
}

bool FruitSprite::initWithPictures(const std::vector<std::string>& pictures) {
  // The first picture is the whole food and must load. The other names are only stored here.
  if (pictures.empty() || !initFromFile(pictures.front())) return false;
  pictureNames = pictures;
  return true;
}

void FruitSprite::registKnife(KnifeSprite* bound) {
  knife = bound;
  if (!finished) moveToStartPos();
}

void FruitSprite::unRegistKnife() {
  // The knife is told to forget this food before the pointer to it is dropped.
  if (knife) knife->setCurrentFruit(nullptr);
  knife = nullptr;
}

void FruitSprite::moveToStartPos() {
  // A segment needs a start and an end point; without them, or without a knife, nothing moves.
  if (!knife || cutSegments.empty() || cutSegments.front().size() < 2) return;
  const std::vector<Vec2>& segment = cutSegments.front();
  const Vec2 start = world(segment[0]);
  const Vec2 end = world(segment[1]);
  knife->moveToStartPoint(start);
  knife->setEndVec(end);
  // The cut direction in world coordinates: from (100, 200) to (100, 50) it is (0, -150).
  knife->setLine(end - start);
  if (!arrows.empty() && arrows.front()->parent()) {
    Sprite* arrow = arrows.front();
    const Vec2 to = arrow->parent()->toLocal(world(segment[1] + Vec2(20, 20)));
    ActionHelper::runMoveHideAction(arrow, arrow->position(), to, 0.5f);
  }
}

void FruitSprite::hideVector() {
  for (Sprite* arrow : arrows) arrow->setOpacity(0);
  for (Sprite* guide : guides) guide->setOpacity(0);
}

void FruitSprite::addGuidesAndArrows() {
  for (const std::vector<Vec2>& segment : cutSegments) {
    if (segment.size() < 2) continue;
    Sprite* guide = Sprite::create(kGuidePicture);
    // The guide is a child of the food, so the local midpoint serves directly: (0, 0) and (100,
    // 40) give (50, 20). The arrow goes to the food's parent and needs converting through world
    // coordinates.
    guide->setPosition((segment[0] + segment[1]) / 2);
    addChild(guide, 5);
    guides.push_back(guide);
    // Without a parent the guides are still made but the arrows are not, so the two lists can
    // differ in length. That is why removeFirstGuideAndArrow tests each list separately.
    if (!parent()) continue;
    Sprite* arrow = Sprite::create(kArrowPicture);
    arrow->setAnchor(Vec2(0.5f, 0));
    arrow->setPosition(parent()->toLocal(world(segment[0]) + Vec2(20, 20)));
    arrow->setVisible(false);
    parent()->addChild(arrow, 10);
    arrows.push_back(arrow);
  }
}

void FruitSprite::removeFirstGuideAndArrow() {
  if (!guides.empty()) {
    guides.front()->removeFromParent();
    guides.erase(guides.begin());
  }
  if (!arrows.empty()) {
    arrows.front()->removeFromParent();
    arrows.erase(arrows.begin());
  }
}

void FruitSprite::finish() {
  finished = true;
  lockDrag = false;
  unRegistKnife();
  // Emptied before the call: the report comes once, whatever the callback does.
  auto report = std::move(cutEndCallback);
  cutEndCallback = nullptr;
  if (report) report(this);
}

SalaSprite* SalaSprite::create(const std::vector<std::string>& pictures) {
  return engine::createObjectWith<SalaSprite>(&SalaSprite::initWithPictures, pictures);
}

void SalaSprite::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  if (!finished) {
    setEnable(false);
    if (parent()) parent()->reorderChild(this, 4);
    // Only the slab's own picture turns transparent; the raised slab piece shows.
    setOpacityCascades(false);
    setOpacity(0);
    // Entry 0 is the slab itself, so four pictures give three pieces with orders 1 to 3.
    for (size_t i = 1; i < pictureNames.size(); ++i) {
      Sprite* piece = Sprite::create(pictureNames[i]);
      const engine::Size size = piece->contentSize();
      if (i == 1) piece->setAnchor(Vec2(0.5f, 0));
      piece->setPosition(Vec2(size.width / 2, size.height / 2));
      addChild(piece, static_cast<int>(i));
      pieces.push_back(piece);
    }
    addGuidesAndArrows();
    savePosition();
  }
  if (touchEndedInsideCallback) touchEndedInsideCallback(this, tag(), touch);
  // Runs after the callback and leaves only the first piece showing.
  for (size_t i = 1; i < pieces.size(); ++i) pieces.at(i)->setVisible(false);
}

// Takes one cut fewer than there are pieces. With three pieces, the first call has cutIndex 0,
// shows piece 1 and moves the knife on; the second has cutIndex 1, equal to n - 2, shows piece 2
// and finishes. Without a knife only the speed is stored.
void SalaSprite::cut(float speed) {
  if (finished) return;
  cutSpeed = speed;
  if (!knife) return;
  knife->stopAllActions();
  knife->setEnable(false);
  AudioHelp::getInstance()->playEffect("cut.mp3");
  const int n = static_cast<int>(pieces.size());
  if (n > 0 && cutIndex < n - 1) {
    pieces.front()->setVisible(false);
    Sprite* next = pieces.at(static_cast<size_t>(cutIndex + 1));
    setTexture(next->texture());
    setTextureRect(next->textureRect());
    // The slab was made transparent when it was laid out, and from now on it carries the piece
    // picture itself.
    setOpacity(255);
    if (cutIndex == n - 2) {
      finish();
    } else {
      // The finished segment must go first, because moveToStartPos reads the front one.
      if (!cutSegments.empty()) cutSegments.erase(cutSegments.begin());
      moveToStartPos();
    }
  }
  ++cutIndex;
  removeFirstGuideAndArrow();
}
