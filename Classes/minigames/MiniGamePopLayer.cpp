/*
 * Gives a pop-up its two buttons, a title that drops in, and the routing of taps. `buildButtons`
 * tags the replay button and a second one named by its caller, and `touchEvent` uses those tags to
 * pick the callback to run. `initUI` is called only after the base has been set up.
 */
#include "minigames/MiniGamePopLayer.h"

#include <utility>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "shell/AdapterScreen.h"

using namespace engine;

bool MiniGamePopLayer::init(const Rgba8& color) {
  if (!PlixPopLayer::init(color)) return false;
  initUI();
  return true;
}

ui::Button* MiniGamePopLayer::buildButtons(const char* layout, const char* secondButton) {
  rootLayout = ui::readLayout(layout);
  if (!rootLayout) {
    logAt(LogLevel::Error, "MiniGamePopLayer: %s could not be read; the pop-up has no buttons", layout);
    return nullptr;
  }
  addChild(rootLayout, 10);
  const auto wire = [this](ui::Button* button, int tag) {
    // A button the layout lacks is skipped; if it is the second one, the caller gets null back.
    if (!button) return;
    button->setTag(tag);
    button->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); });
  };
  wire(ui::findWidget<ui::Button>(rootLayout, "btn_replay"), kReplayTag);
  ui::Button* second = ui::findWidget<ui::Button>(rootLayout, secondButton);
  wire(second, kSecondTag);
  return second;
}

Sprite* MiniGamePopLayer::makeTitle(const char* picture) {
  Sprite* title = Sprite::create(picture);
  AdapterScreen::getInstance()->setExactPosition(title, 320, -700, Vec2(0.5f, 1.0f), kBorderDesign,
                                                 kBorderTop);
  addChild(title, 10);
  return title;
}

void MiniGamePopLayer::dropTitle(Sprite* title, std::function<void()> landed) {
  // An empty `landed` becomes a null action, so no empty function is ever called.
  ActionUtils::dropOut(title, Vec2(0, -1000), 1.0f, landed ? Call::create(std::move(landed)) : nullptr);
}

void MiniGamePopLayer::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (!sender) return;
  // The lock applies to every phase, so it already holds from the press.
  if (locksButtons()) {
    sender->setEnabled(false);
    ActionUtils::delayTimeAction(this, 0.5f, Call::create([sender] { sender->setEnabled(true); }));
  }
  if (phase != ui::TouchPhase::Ended) return;
  // The callback may remove this pop-up or switch the scene.
  RefPtr<MiniGamePopLayer> keepAlive(this);
  // A copy is run, so the function stays alive even if it clears or replaces the member it came
  // from.
  std::function<void()> callback;
  if (sender->tag() == kReplayTag) {
    callback = replayCallback;
  } else if (sender->tag() == kSecondTag) {
    callback = secondCallback();
  }
  if (callback) callback();
}
