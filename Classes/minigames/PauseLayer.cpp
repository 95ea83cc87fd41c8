/*
 * Gives the shared button wiring its pause layout and second button; showTitle on entry is the
 * base's empty one.
 */
#include "minigames/PauseLayer.h"

using namespace engine;

PauseLayer* PauseLayer::create(const Rgba8& color) {
  bool (PauseLayer::*initWithColor)(const Rgba8&) = &PauseLayer::init;
  return createObjectWith<PauseLayer>(initWithColor, color);
}

void PauseLayer::initUI() { buildButtons("tovi_studio/popup_pause.json", "btn_play"); }

void PauseLayer::onEnter() {
  MiniGamePopLayer::onEnter();
  showTitle();
}
