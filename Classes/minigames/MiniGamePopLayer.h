#pragma once

#include <functional>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/PlixPopLayer.h"

namespace engine::ui {
class Button;
}

// What the mini-games' win, fail and pause pop-ups share: a layout with a replay button
// (tag 100) and a second button (tag 200) over a veil that takes every touch. Letting go of a
// button runs the callback its owner set; the pop-up itself never closes or switches.
class MiniGamePopLayer : public PlixPopLayer {
 public:
  static constexpr int kReplayTag = 100;
  static constexpr int kSecondTag = 200;

  std::function<void()> replayCallback;

  using PlixPopLayer::init;
  bool init(const engine::Rgba8& color) override;
  virtual void initUI() = 0;
  virtual void showTitle() {}
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);

  engine::ui::Widget* getRootLayout() const { return rootLayout; }

 protected:
  // Loads the layout and wires "btn_replay" and the named second button; returns the latter.
  engine::ui::Button* buildButtons(const char* layout, const char* secondButton);
  // The title hanging above the visible top, out of sight until it drops in.
  engine::Sprite* makeTitle(const char* picture);
  // Drops the title in to rest 300 below the visible top, then runs `landed` (may be empty).
  void dropTitle(engine::Sprite* title, std::function<void()> landed);
  virtual std::function<void()>& secondCallback() = 0;
  // Win and fail lock a touched button for 0.5 s; pause does not.
  virtual bool locksButtons() const { return true; }

  engine::ui::Widget* rootLayout = nullptr;
};
