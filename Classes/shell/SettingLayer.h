#pragma once

#include "engine/ext/Control.h"
#include "shell/BaseLayer.h"

namespace engine {
class Sprite;
namespace ext {
class Slider;
}
namespace ui {
class CheckBox;
}
}  // namespace engine

class HomeLayer;

// The sound panel: a close button and two switches (effects, music) that set the volumes to
// 1 or 0 through the sound helper. It slides in from above the home screen's UI layer.
class SettingLayer : public BaseLayer {
 public:
  static SettingLayer* create();
  // A plain layer: none of the base layer's sub-layers, no key listener.
  bool init() override;
  void onEnter() override;

  void showInParent(HomeLayer* parent);
  void soundCheckBoxCallback(engine::ui::CheckBox* sender, bool selected);
  void musicCheckBoxCallback(engine::ui::CheckBox* sender, bool selected);
  void _onCloseClickedCallBack(engine::ext::Control* sender, engine::ext::ControlEvent event);
  void _onSettingCallback(engine::ext::Control* sender, engine::ext::ControlEvent event);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return true; }

  void _easeIn();
  void _easeOut();
  void _easeOutDone();

  engine::Sprite* getPanel() const { return panel; }
  engine::ui::CheckBox* getEffectCheckBox() const { return effectCheckBox; }
  engine::ui::CheckBox* getMusicCheckBox() const { return musicCheckBox; }
  engine::ext::Control* getCloseButton() const { return closeButton; }

 private:
  engine::Sprite* panel = nullptr;
  engine::ui::CheckBox* effectCheckBox = nullptr;
  engine::ui::CheckBox* musicCheckBox = nullptr;
  engine::ext::Slider* effectSlider = nullptr;
  engine::ext::Slider* musicSlider = nullptr;
  HomeLayer* homeParent = nullptr;
  engine::ext::Control* closeButton = nullptr;
};
