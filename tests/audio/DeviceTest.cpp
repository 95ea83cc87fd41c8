/*
 * Plays MP3 files through the sound engine's device backend, with SDL's dummy driver standing in
 * for hardware. The fixture writes a short effect and a longer music file to a temporary folder,
 * points file lookup at it and opens the device, then shuts the engine down after the test. Sounds
 * end in real time on another thread, so the tests poll for an end instead of assuming when it
 * comes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestSounds.h"
#include "engine/audio/SoundEngine.h"
#include "engine/files/FileUtils.h"

namespace {

using engine::audio::SoundEngine;

// The device backend on SDL's silent driver: its thread runs the mixer as a real one would.
class DeviceSound : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before useDevice(), because SDL looks at this variable when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder_.write("short.mp3", audio_test::encodeTone({44100, 1, 0.05}));
    folder_.write("music.mp3", audio_test::encodeTone({22050, 2, 0.5}));
    engine::FileUtils::reset();
    engine::files().setResourceRoot(folder_.path());
    ASSERT_TRUE(SoundEngine::instance().useDevice());
    // The engine is one instance for the whole process, so records left by earlier tests would
    // spoil the check that this backend adds none.
    SoundEngine::instance().clearRecords();
  }
  void TearDown() override {
    SoundEngine::instance().shutdown();
    engine::FileUtils::reset();
  }

  // Polls until `done` holds; the deadline is only a guard against a stuck device.
  template <typename Condition>
  static bool eventually(Condition done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  audio_test::TempFolder folder_;
};

TEST_F(DeviceSound, EffectsEndOnTheDeviceAndIdsFollowTheRules) {
  SoundEngine& sound = SoundEngine::instance();
  EXPECT_FALSE(sound.isHeadless());
  unsigned once = sound.playEffect("short.mp3");
  unsigned loop = sound.playEffect("short.mp3", true);
  EXPECT_EQ(sound.playEffect("missing.mp3"), 0u);
  ASSERT_NE(once, 0u);
  EXPECT_GT(loop, once);
  EXPECT_TRUE(eventually([&] { return !sound.isEffectLive(once); }));
  EXPECT_TRUE(sound.isEffectLive(loop));
  sound.stopEffect(loop);
  EXPECT_FALSE(sound.isEffectLive(loop));
  EXPECT_TRUE(sound.records().empty()) << "the device backend records nothing";
}

TEST_F(DeviceSound, MusicPlaysPausesAndEnds) {
  SoundEngine& sound = SoundEngine::instance();
  sound.playMusic("music.mp3");
  // The 0.5 s track has to outlast the calls down to the resume for the second true to hold.
  EXPECT_TRUE(sound.isMusicPlaying());
  sound.pauseMusic();
  EXPECT_FALSE(sound.isMusicPlaying());
  sound.resumeMusic();
  EXPECT_TRUE(sound.isMusicPlaying());
  EXPECT_TRUE(eventually([&] { return !sound.isMusicPlaying(); }));
  // Looping, so a natural end cannot explain the false below; only the stop can.
  sound.playMusic("music.mp3", true);
  sound.stopMusic(true);
  EXPECT_FALSE(sound.isMusicPlaying());
}

}  // namespace
