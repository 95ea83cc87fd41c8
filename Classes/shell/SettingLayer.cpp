/*
 * Builds a sound panel that waits above the screen until showInParent attaches the layer and
 * slides it in. The switches start from the volumes held by the audio helper and write straight
 * back to it, so there is nothing to save on closing. Closing runs the other way round: the panel
 * moves off first, and the layer removes itself when that move ends.
 */
#include "shell/SettingLayer.h"

#include "Depends/utils/SingleTon.h"
#include "engine/actions/Actions.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/NineSlice.h"
#include "engine/ext/Slider.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/HomeLayer.h"

using namespace engine;

namespace {

AudioHelp* audio() { return SingleTon<AudioHelp>::getInstance(); }

// Both switches use the same pictures; what sets them apart is their handler and position.
ui::CheckBox* makeSwitch() {
  return ui::CheckBox::create("images/button/setting_off.png", "images/button/setting_off.png",
                              "images/button/setting_on.png", "images/button/setting_off.png",
                              "images/button/setting_on.png");
}

}  // namespace

SettingLayer* SettingLayer::create() { return createObject<SettingLayer>(); }

bool SettingLayer::init() {
  if (!Layer::init()) return false;
  // Black at alpha 180 of 255, about 71 % opaque. It is added before the panel and so lies beneath
  // it.
  addChild(ColorLayer::create(Rgba8(0, 0, 0, 180)));

  panel = Sprite::create("images/button/setting_bg.png");
  addChild(panel);
  // The start height depends on the picture: a panel 400 high gets its centre at 1040 and its
  // lower edge at 840 in design units. The close button uses the same size to sit 30 in from the
  // top right corner.
  const Size box = panel->contentSize();
  // Starts above the visible area; the panel's design point keeps its landscape x.
  AdapterScreen::getInstance()->setExactPosition(panel, 480, box.height + 640, Vec2(0.5f, 0.5f),
                                                 kBorderDesign, kBorderDesign);

  ext::NineSlice* exitPicture = ext::NineSlice::create("images/button/btn_exit.png");
  auto* close = ext::ControlButton::create(exitPicture);
  close->setPreferredSize(exitPicture->contentSize());
  close->addHandler(ext::kTouchUpInside, [this](ext::Control* sender, ext::ControlEvent event) {
    _onCloseClickedCallBack(sender, event);
  });
  close->setAnchor(Vec2(0.5f, 0.5f));
  close->setPosition(box.width - 30, box.height - 30);
  panel->addChild(close);
  closeButton = close;

  effectCheckBox = makeSwitch();
  effectCheckBox->setSelectHandler(
      [this](ui::CheckBox* sender, bool on) { soundCheckBoxCallback(sender, on); });
  musicCheckBox = makeSwitch();
  musicCheckBox->setSelectHandler(
      [this](ui::CheckBox* sender, bool on) { musicCheckBoxCallback(sender, on); });
  // Anything above 0 counts as on. A volume of 0.3 shows as on, and switching off and on again
  // leaves it at 1.
  musicCheckBox->setSelected(audio()->getSoundVolume() > 0);
  effectCheckBox->setSelected(audio()->getEffectVolume() > 0);
  effectCheckBox->setPosition(360, 75);
  musicCheckBox->setPosition(360, 155);
  panel->addChild(effectCheckBox);
  panel->addChild(musicCheckBox);
  return true;
}

void SettingLayer::onEnter() {
  Layer::onEnter();
  setTouchMode(TouchMode::OneByOne);
  // Sets the final z to 201 on entering, whatever z the layer was added with.
  setLocalZ(201);
}

// A null parent leaves the layer unattached and the panel where init put it.
void SettingLayer::showInParent(HomeLayer* parent) {
  if (!parent) return;
  homeParent = parent;
  parent->addToUILayer(this, 200);
  _easeIn();
}

// Mind the names: the "sound" switch drives the effect volume, while the music switch drives what
// the audio helper calls sound volume.
void SettingLayer::soundCheckBoxCallback(ui::CheckBox*, bool selected) {
  audio()->setEffectVolume(selected ? 1.0f : 0.f);
}

void SettingLayer::musicCheckBoxCallback(ui::CheckBox*, bool selected) {
  audio()->setSoundVolume(selected ? 1.0f : 0.f);
}

// Only starts the closing; the layer stays attached until _easeOutDone runs 0.3 s later.
void SettingLayer::_onCloseClickedCallBack(ext::Control*, ext::ControlEvent) {
  _easeOut();
  audio()->playDeleteEffect();
}

void SettingLayer::_onSettingCallback(ext::Control* sender, ext::ControlEvent) {
  // The sliders are never made: a null sender must not pass for one of them.
  if (!sender) return;
  if (sender == effectSlider) audio()->setEffectVolume(effectSlider->getValue());
  if (sender == musicSlider) audio()->setSoundVolume(musicSlider->getValue());
}

void SettingLayer::_easeIn() {
  panel->runAction(MoveTo::create(0.5f, AdapterScreen::getInstance()->getExactPostion(Vec2(480, 320))));
}

void SettingLayer::_easeOut() {
  const Vec2 by = AdapterScreen::getInstance()->getExactPostion(Vec2(0, -480 - panel->contentSize().height));
  // The sequence holds the removal back until the move has finished; removing the layer at once
  // would cut the slide short.
  panel->runAction(Sequence::create(MoveBy::create(0.3f, by), Call::create([this] { _easeOutDone(); })));
}

// May drop the last reference to this layer, so nothing should use its members after this call.
void SettingLayer::_easeOutDone() { removeFromParent(); }
