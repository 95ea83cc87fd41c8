/*
 * Takes the dough through its cuts by swapping its frame for the next piece's. Ending a touch on
 * unfinished dough builds the pieces and leaves only the first one showing; each cut() then
 * advances cutIndex and either sends the knife to the next start or finishes.
 */
#include "widgets/SalaSprite.h"

#include "engine/core/Object.h"
#include "shell/AudioHelp.h"
#include "widgets/KnifeSprite.h"

using engine::Event;
using engine::Touch;
using engine::Vec2;

SalaSprite* SalaSprite::create(const std::vector<std::string>& pictures) {
  return engine::createObjectWith<SalaSprite>(&SalaSprite::initWithPictures, pictures);
}

void SalaSprite::onTouchEnded(Touch* touch, Event*) {
  if (!finished) {
    buildPieces(false);
    // The dough itself turns invisible; its pieces stand for it.
    setOpacityCascades(false);
    setOpacity(0);
    if (!pieces.empty()) pieces.at(0)->setAnchor(Vec2(0.5f, 0));
  }
  if (touchEndedInsideCallback) touchEndedInsideCallback(this, tag(), touch);
  for (size_t i = 1; i < pieces.size(); ++i) pieces.at(i)->setVisible(false);
}

void SalaSprite::cut(float speed) {
  if (finished) return;
  cutSpeed = speed;
  if (!knife) return;
  knife->stopAllActions();
  knife->setEnable(false);
  AudioHelp::getInstance()->playEffect("cut.mp3");
  const int n = static_cast<int>(pieces.size());
  // Four pieces allow three cuts: cutIndex 0, 1 and 2 show pieces 1, 2 and 3, and 2 == n - 2 marks
  // the last.
  if (n > 0 && cutIndex < n - 1) {
    pieces.at(0)->setVisible(false);
    // The cut's own hint goes first, so the next cut's arrow is the one that starts.
    removeFirstHint();
    setFrame(pieces.at(static_cast<size_t>(cutIndex + 1))->currentFrame());
    // onTouchEnded() made the dough invisible, so it must be shown again to display the new frame.
    setOpacity(255);
    if (cutIndex == n - 2) {
      finished = true;
      lockDrag = false;
      unRegistKnife();
      // The callback must leave this sprite alive, since cutIndex is still raised after it.
      if (cutEndCallback) cutEndCallback(this);
    } else {
      if (!cutSegments.empty()) cutSegments.erase(cutSegments.begin());
      moveToStartPos();
    }
    ++cutIndex;
    return;
  }
  removeFirstHint();
}
