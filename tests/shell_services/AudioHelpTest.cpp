/*
 * Checks the audio helper through what it leaves behind: settings on disk, records of the sound
 * engine's calls, and log lines. The fixture gives each test its own settings folder and a
 * headless engine with an empty record list, then makes the helper reload so that it starts from
 * the defaults. A test calls the helper and compares the recorded paths, ids and loop flags.
 * Looping effects share one slot, whose id is 0 while it is free, and water plays outside that
 * slot.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/Settings.h"
#include "shell/AudioHelp.h"

using engine::Settings;
using engine::audio::SoundEngine;
using engine::audio::SoundRecord;

namespace {

class AudioHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running side by side out of each other's
    // folders.
    folder = std::filesystem::temp_directory_path() /
             ("audiohelp-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (const char* resources = std::getenv("CANDY_RESOURCES")) engine::files().setResourceRoot(resources);
    // The store has to point at the new folder before the helper reloads below, or the helper
    // would read another test's settings.
    Settings::resetForTests(folder.string());
    SoundEngine::instance().useHeadless();
    SoundEngine::instance().clearRecords();
    engine::setLogToStderr(false);
    engine::setLogSink(
        [this](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
    // getInstance can hand back the object an earlier test used, so its switches and volumes are
    // read again and a water loop left running is stopped.
    audio = SingleTon<AudioHelp>::getInstance();
    audio->reload();
    audio->stopWaterEffect();
  }
  void TearDown() override {
    // The sink captured this fixture, so it must go before the fixture is destroyed.
    engine::setLogSink(nullptr);
    engine::setLogToStderr(true);
    SoundEngine::instance().shutdown();
    engine::AutoreleasePool::instance().drain();
    std::filesystem::remove_all(folder);
  }
  // Returns copies in call order. A result held in a variable is a snapshot and does not grow with
  // later plays, which is why some tests call this again after each step.
  std::vector<SoundRecord> recordsOf(const std::string& operation) const {
    std::vector<SoundRecord> out;
    for (const SoundRecord& r : SoundEngine::instance().records())
      if (r.operation == operation) out.push_back(r);
    return out;
  }
  std::filesystem::path folder;
  std::vector<std::string> lines;
  AudioHelp* audio = nullptr;
};

TEST_F(AudioHelpTest, FirstConstructionWritesTheDefaultsAndALaterOneReadsThem) {
  Settings& settings = Settings::instance();
  EXPECT_TRUE(settings.getBool("Lanched", false));
  EXPECT_TRUE(settings.getBool("effect", false));
  EXPECT_TRUE(settings.getBool("music", false));
  EXPECT_EQ(settings.getFloat("effectVolume", 0), 1.0f);
  EXPECT_EQ(settings.getFloat("musicVolume", 0), 1.0f);
  EXPECT_TRUE(audio->isEffectOn());
  EXPECT_TRUE(audio->isMusicOn());
  // These go straight into the store, behind the helper's back. Rewritten defaults would show up
  // below as 1.0 and true instead of 0.25 and false.
  settings.setFloat("musicVolume", 0.25f);
  settings.setBool("effect", false);
  audio->reload();  // "Lanched" is set: nothing is rewritten
  EXPECT_EQ(audio->getSoundVolume(), 0.25f);
  EXPECT_FALSE(audio->isEffectOn());
}

TEST_F(AudioHelpTest, SwitchesAndVolumesAreStoredAndFlushed) {
  audio->switchEffect();
  audio->switchSound();
  audio->setEffectVolume(0.5f);
  audio->setSoundVolume(0.75f);
  Settings::resetForTests(folder.string());  // a restart reads what was flushed
  Settings& settings = Settings::instance();
  EXPECT_FALSE(settings.getBool("effect", true));
  EXPECT_FALSE(settings.getBool("music", true));
  EXPECT_EQ(settings.getFloat("effectVolume", 0), 0.5f);
  EXPECT_EQ(settings.getFloat("musicVolume", 0), 0.75f);
  // The sound engine plays at those volumes now, not only after a restart.
  EXPECT_EQ(SoundEngine::instance().effectsVolume(), 0.5f);
  EXPECT_EQ(SoundEngine::instance().musicVolume(), 0.75f);
}

TEST_F(AudioHelpTest, EffectsFollowTheSwitchUnlessTheVolumeModeIsOn) {
  audio->playSelectEffect();
  ASSERT_EQ(recordsOf("playEffect").size(), 1u);
  EXPECT_EQ(recordsOf("playEffect")[0].path, "Sounds/all button_sound.mp3");
  EXPECT_NE(recordsOf("playEffect")[0].id, 0u);
  audio->switchEffect();
  audio->playStartEffect();
  // Still one record: with effects off the start sound never reached the engine. Volume mode then
  // lets the same call through, which makes two.
  EXPECT_EQ(recordsOf("playEffect").size(), 1u);
  audio->setAudioVolumeMode(true);
  audio->playStartEffect();
  ASSERT_EQ(recordsOf("playEffect").size(), 2u);
  EXPECT_EQ(recordsOf("playEffect")[1].path, "Sounds/play.mp3");
}

TEST_F(AudioHelpTest, OneLoopAtATime) {
  audio->playBrushLoopEffect();
  const unsigned first = audio->loopingEffectId();
  EXPECT_NE(first, 0u);
  audio->playSpongeLoopEffect();
  // The sponge loop was refused, so the slot keeps the brush loop's id. The exact log text counted
  // next shows that just one call was turned away.
  EXPECT_EQ(audio->loopingEffectId(), first);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "------playLoofEffect----return"), 1);
  audio->stopLoofEffect();
  EXPECT_EQ(audio->loopingEffectId(), 0u);
  audio->playSpongeLoopEffect();
  EXPECT_NE(audio->loopingEffectId(), 0u);
  const auto plays = recordsOf("playEffect");
  // Three loops were asked for, but the refused one left no record: brush is entry 0 and the
  // second sponge call is entry 1.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[1].path, "Sounds/sponge.mp3");
}

TEST_F(AudioHelpTest, MusicOffKeepsTheNewTrackPausedUntilSwitchedOn) {
  audio->switchSound();  // off
  audio->playBackgroundMusic("startbg.mp3");
  EXPECT_FALSE(SoundEngine::instance().isMusicPlaying());
  audio->switchSound();  // on: the very track resumes
  EXPECT_TRUE(SoundEngine::instance().isMusicPlaying());
  // A single record proves that switching on resumed the paused track rather than starting it a
  // second time.
  ASSERT_EQ(recordsOf("playMusic").size(), 1u);
  EXPECT_EQ(recordsOf("playMusic")[0].path, "Sounds/startbg.mp3");
  EXPECT_TRUE(recordsOf("playMusic")[0].loop);
}

TEST_F(AudioHelpTest, WaterHasItsOwnSlot) {
  audio->switchEffect();  // effects off: water plays anyway
  audio->playWaterLoopEffect();
  audio->playWaterLoopEffect();
  // The second call found water already running and added nothing. Only after the stop below does
  // another call start it again.
  ASSERT_EQ(recordsOf("playEffect").size(), 1u);
  EXPECT_EQ(recordsOf("playEffect")[0].path, "Sounds/add water.mp3");
  audio->stopWaterEffect();
  audio->playWaterLoopEffect();
  EXPECT_EQ(recordsOf("playEffect").size(), 2u);
}

// The volume mode starts a loop whatever the effect switch and the slot say; without it, a
// loop needs effects on and a free slot.
TEST_F(AudioHelpTest, VolumeModeStartsALoopEvenWithEffectsOffOrTheSlotTaken) {
  audio->switchEffect();  // off
  audio->playBrushLoopEffect();
  EXPECT_EQ(audio->loopingEffectId(), 0u);
  EXPECT_TRUE(recordsOf("playEffect").empty());
  audio->setAudioVolumeMode(true);
  audio->playBrushLoopEffect();
  const unsigned first = audio->loopingEffectId();
  EXPECT_NE(first, 0u);
  audio->playSpongeLoopEffect();  // slot taken: the volume mode still starts it
  // The slot now holds the sponge loop's id, not the brush loop's.
  EXPECT_NE(audio->loopingEffectId(), first);
  const auto plays = recordsOf("playEffect");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].path, "Sounds/sponge.mp3");
  EXPECT_TRUE(plays[1].loop);
  audio->setAudioVolumeMode(false);
}

// The one-off loop brings the effects back to the player's volume before it starts, and keeps
// to the slot rule.
TEST_F(AudioHelpTest, LoopOnceRestoresTheEffectVolumeAndKeepsToTheSlot) {
  audio->setEffectVolume(0.4f);
  // Only the engine's volume changes here. The helper still holds 0.4, so reading 0.4 after the
  // play shows that the helper applied its own value again.
  SoundEngine::instance().setEffectsVolume(0.1f);  // turned down elsewhere
  audio->playLoofEffectOnce("stir the batter.mp3");
  EXPECT_EQ(SoundEngine::instance().effectsVolume(), 0.4f);
  const unsigned first = audio->loopingEffectId();
  EXPECT_NE(first, 0u);
  audio->playLoofEffectOnce("fire.mp3");  // slot taken
  EXPECT_EQ(audio->loopingEffectId(), first);
  const auto plays = recordsOf("playEffect");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].path, "Sounds/stir the batter.mp3");
  EXPECT_TRUE(plays[0].loop);
  audio->stopLoofEffect();
}

}  // namespace
