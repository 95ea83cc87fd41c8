/*
 * Drives the settings panel through the booted game with queued touches and checks what the player
 * and the disk would see. open() sends the home layer a tag-3 release and looks for the resulting
 * panel among the UI layer's children, which the tests then tap at world positions taken from its
 * widgets. The panel slides in over several frames, so the tests that tap it first wait 0.6 s;
 * otherwise the measured centres would still be moving.
 */
#include <fstream>
#include <sstream>

#include "../home/GameHost.h"
#include "engine/audio/SoundEngine.h"
#include "engine/ext/Control.h"
#include "engine/network/Json.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/SettingLayer.h"

using engine::Director;
using engine::Vec2;

namespace {

// The real game at rest on its home screen, with the settings panel opened by the home
// screen's tag-3 case.
class SettingLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = bootGame();
    host->wait(2.05);
    home = homeLayer();
    ASSERT_NE(home, nullptr);
  }
  SettingLayer* open() {
    engine::ui::Widget* settingTag = engine::ui::Widget::create();
    settingTag->setTag(3);
    home->touchEvent(settingTag, engine::ui::TouchPhase::Ended);
    // Nullptr here means the touch opened no panel, so callers assert on the result before using
    // it.
    for (engine::Node* child : home->uiLayer()->children())
      if (auto* panel = dynamic_cast<SettingLayer*>(child)) return panel;
    return nullptr;
  }
  static Vec2 centreOf(engine::Node* node) {
    return node->toWorld(Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
  }
  // Press and release get a frame of their own, so the press has been handled before the release
  // is queued.
  void tapWorld(Vec2 p) {
    Director::getInstance()->queueTouchBegan(p);
    host->frames(1);
    Director::getInstance()->queueTouchEnded(p);
    host->frames(1);
  }
  // The value as the settings file on disk holds it (-1 when it is not there).
  float storedOnDisk(const std::string& key) const {
    // A file that cannot be opened or parsed ends in -1 as well, a value that no volume case
    // wants.
    std::ifstream in(host->storage() + "settings.json");
    std::stringstream text;
    text << in.rdbuf();
    auto document = engine::json::parse(text.str());
    return document ? engine::json::get(*document, key, -1.f) : -1.f;
  }
  static AudioHelp* audio() { return SingleTon<AudioHelp>::getInstance(); }
  std::unique_ptr<engine::test::Host> host;
  HomeLayer* home = nullptr;
};

TEST_F(SettingLayerTest, TagThreeSlidesThePanelInToItsDesignPoint) {
  SettingLayer* panel = open();
  ASSERT_NE(panel, nullptr);
  const Vec2 rest = AdapterScreen::getInstance()->getExactPostion(Vec2(480, 320));
  // Read before any frame has run, while the slide has not yet moved the panel.
  EXPECT_GT(panel->getPanel()->positionY(), rest.y);  // starts above
  host->frames(1);
  EXPECT_EQ(panel->localZ(), 201);
  host->wait(0.6);
  EXPECT_TRUE(panel->getPanel()->position().nearlyEquals(rest, 1e-3f));
}

TEST_F(SettingLayerTest, SwitchesStartFromTheVolumesAndWriteThemFlushed) {
  // Set before open(), because the check boxes take their first state from these volumes.
  audio()->setEffectVolume(0.f);
  audio()->setSoundVolume(0.f);
  SettingLayer* panel = open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->getMusicCheckBox()->isSelected());
  EXPECT_FALSE(panel->getEffectCheckBox()->isSelected());
  host->wait(0.6);

  // The order matters: a tap flips the state left by the previous one, so both boxes go from off
  // to on and then back to off.
  struct Case {
    const char* name;
    engine::ui::CheckBox* box;
    const char* key;
    float want;
  } cases[] = {
      {"music on", panel->getMusicCheckBox(), "musicVolume", 1.0f},
      {"effects on", panel->getEffectCheckBox(), "effectVolume", 1.0f},
      {"music off", panel->getMusicCheckBox(), "musicVolume", 0.f},
      {"effects off", panel->getEffectCheckBox(), "effectVolume", 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tapWorld(centreOf(c.box));
    EXPECT_EQ(c.box->isSelected(), c.want > 0);
    // The -1 fallback tells a missing key apart from a stored volume of 0.
    EXPECT_EQ(engine::Settings::instance().getFloat(c.key, -1.f), c.want);
    EXPECT_EQ(storedOnDisk(c.key), c.want);  // flushed at once
  }
  EXPECT_EQ(engine::audio::SoundEngine::instance().musicVolume(), 0.f);
  EXPECT_EQ(audio()->getEffectVolume(), 0.f);

  tapWorld(centreOf(panel->getMusicCheckBox()));
  EXPECT_EQ(engine::audio::SoundEngine::instance().musicVolume(), 1.0f);
  EXPECT_EQ(audio()->getSoundVolume(), 1.0f);
}

TEST_F(SettingLayerTest, TheCloseButtonActsOnlyOnAReleaseInsideIt) {
  SettingLayer* panel = open();
  ASSERT_NE(panel, nullptr);
  host->wait(0.6);
  const Vec2 close = centreOf(panel->getCloseButton());
  Director::getInstance()->queueTouchBegan(close);
  host->frames(1);
  // The touch starts on the button but is let go 200 to the right and 200 below it, which must not
  // close the panel.
  Director::getInstance()->queueTouchMoved(close + Vec2(200, -200));
  host->frames(1);
  Director::getInstance()->queueTouchEnded(close + Vec2(200, -200));
  host->frames(1);
  host->wait(0.5);
  EXPECT_EQ(panel->parent(), home->uiLayer());
  EXPECT_EQ(countSounds(*host, "playEffect", "Sounds/delete.mp3"), 0);

  // Closing takes the panel off its parent; the extra reference keeps it alive so that parent()
  // can still be read, and release() below balances it.
  panel->retain();
  tapWorld(close);
  EXPECT_EQ(countSounds(*host, "playEffect", "Sounds/delete.mp3"), 1);
  host->wait(0.4);
  EXPECT_EQ(panel->parent(), nullptr);
  panel->release();
}

}  // namespace
