/*
 * Checks how the sound engine answers requests when it runs headless, with a clock the test moves
 * by hand and a record kept of requests. The main test walks a table of cases. For each it resets
 * the engine, lets the case make its requests through a Sequence, which advances the clock and
 * turns process-wide ids into ones counted from the case's start, and then compares ids, records,
 * warnings and final state. The other tests cover record frames, the default clock and ids across
 * a shutdown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TestSounds.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"

namespace {

using engine::audio::ClockReading;
using engine::audio::SoundEngine;
using engine::audio::SoundRecord;

constexpr double kTone = 0.5;   // tone.mp3 and every effect file
constexpr double kMusic = 1.0;  // music.mp3

engine::audio::SoundEngine& sound() { return SoundEngine::instance(); }

// What a case asks, with the ids it was given counted from 1 in this case (0 = none).
struct Sequence {
  // Refers to the fixture's clock, which the engine reads through its callback, so advancing it
  // here advances time for the engine.
  ClockReading& clock;
  // The last id given out before the case. With a base of 41, the case's first sound gets 42 and
  // relative(42) is 1.
  unsigned base;
  std::vector<int> ids;

  // 0 means no sound and has to stay 0; subtracting the base from it would wrap around to a
  // meaningless number.
  int relative(unsigned id) const { return id == 0 ? 0 : static_cast<int>(id - base); }
  // The n-th fresh id of this case.
  unsigned nth(int n) const { return n == 0 ? 0 : base + static_cast<unsigned>(n); }

  // Notes the result even when it is 0, so that a case can expect a refusal between two sounds
  // that play. The pan is fixed at the centre.
  unsigned effect(const std::string& path, bool loop = false, float pitch = 1.f, float gain = 1.f) {
    unsigned id = sound().playEffect(path, loop, pitch, 0.f, gain);
    ids.push_back(relative(id));
    return id;
  }
  // Frames of 1/60 s, as the director adds them.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++clock.frame;
      // The time is a float sum and gathers rounding errors, so the cases check a few frames
      // before or after an end, not right on it.
      clock.gameTime += static_cast<float>(1.0 / 60);
    }
  }
  // Rounds to the nearest frame, as a product just below a whole number would otherwise lose one.
  // wait(0.45) is 27 frames.
  void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
  bool live(int n) const { return sound().isEffectLive(nth(n)); }
};

struct Expected {
  std::string operation;
  std::string path;
  bool loop = false;
  float volume = 1.f;
  int id = 0;  // counted as in Sequence
};

struct Case {
  const char* name;
  std::function<void(Sequence&)> requests;
  // Results of Sequence::effect() in call order, refusals included.
  std::vector<int> ids;
  std::vector<Expected> records;
  // Counts warnings and anything more severe; the fixture's sink drops lower levels.
  size_t logLines = 0;
  bool musicPlaying = false;
  size_t liveEffects = 0;
};

// Expected records for a run of equal requests with rising ids: firstId 2 and count 32 give the
// ids 2 to 33.
std::vector<Expected> plays(const std::string& path, bool loop, int firstId, int count) {
  std::vector<Expected> out;
  for (int i = 0; i < count; ++i) out.push_back({"playEffect", path, loop, 1.f, firstId + i});
  return out;
}

std::vector<int> counting(int first, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(first + i);
  return out;
}

// Works on its own copy of the first list, so calls can be nested to build a long expectation from
// short runs.
template <typename T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The sound files are written once for the suite and shared by its tests. The clock, the log lines
// and the base id belong to a single test, since a new fixture object is made for each.
class SoundRequests : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new audio_test::TempFolder();
    std::vector<uint8_t> tone = audio_test::encodeTone({44100, 1, kTone});
    // These five hold the same tone, so a difference between them in a test can only come from the
    // name.
    for (const char* name :
         {"tone.mp3", "advanced_cutter", "all button_sound.mp3", "all star .mp3", "Sounds/chew.mp3"}) {
      folder_->write(name, tone);
    }
    folder_->write("music.mp3", audio_test::encodeTone({44100, 2, kMusic}));
    // An ID3 header of 10 bytes with an 8-byte body, then the tone.
    const uint8_t id3[] = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> tagged(sizeof(id3) + tone.size());
    std::copy(std::begin(id3), std::end(id3), tagged.begin());
    std::copy(tone.begin(), tone.end(), tagged.begin() + static_cast<std::ptrdiff_t>(sizeof(id3)));
    folder_->write("tagged.mp3", tagged);
    folder_->write("fake.mp3", {'n', 'o', 't', ' ', 'm', 'u', 's', 'i', 'c'});
    // Begins like an MPEG frame, unlike fake.mp3, so it has to be refused by the decoding and not
    // by a look at the first bytes.
    std::vector<uint8_t> noise = {0xFF, 0xFB, 0x90, 0x64};
    for (int i = 0; i < 4000; ++i) noise.push_back(static_cast<uint8_t>(i * 13));
    folder_->write("noise.mp3", noise);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  void SetUp() override {
    previousSink_ =
        engine::setLogSink([this](engine::LogLevel level, const std::string&, const std::string& text) {
          if (level >= engine::LogLevel::Warn) logLines_.push_back(text);
        });
    startCase();
  }

  void TearDown() override {
    endCase();
    // The test's sink captures this fixture and must be replaced before the object goes away.
    // Ending the case first means that lines logged by the shutdown still reach it.
    engine::setLogSink(previousSink_);
  }

  // A headless engine reading the fixture's clock, with the sound folder as the resources.
  void startCase() {
    engine::FileUtils::reset();
    engine::files().setResourceRoot(folder_->path());
    sound().useHeadless();
    // The callback captures the fixture, so endCase() has to take it out again before the fixture
    // is destroyed.
    sound().setClock([this] { return clock_; });
    // Ids go on across the process; this one shows where the case's own ids start.
    base_ = sound().playEffect("tone.mp3");
    ASSERT_NE(base_, 0u);
    // Removes what the probe sound left behind. The records are cleared second because
    // stopAllEffects() adds one itself.
    sound().stopAllEffects();
    sound().clearRecords();
    logLines_.clear();
  }

  // Runs twice in a row in the table test, after the last case and again from TearDown(), so each
  // step here must bear being repeated.
  void endCase() {
    sound().shutdown();
    sound().clearRecords();
    sound().setClock(nullptr);
    engine::FileUtils::reset();
  }

  static audio_test::TempFolder* folder_;
  // Starts at zero for each test but runs on between the cases of the table, so those may rely
  // only on time passed, not on absolute values.
  ClockReading clock_;
  unsigned base_ = 0;
  std::vector<std::string> logLines_;
  engine::LogSink previousSink_;
};

audio_test::TempFolder* SoundRequests::folder_ = nullptr;

TEST_F(SoundRequests, SequencesGiveTheirRecordsIdsAndStates) {
  const Case cases[] = {
      {"a missing file gives 0 and one log line",
       [](Sequence& r) {
         // Four requests for the same missing path give one log line, yet each leaves a record
         // with the path and loop flag as asked and the id 0.
         r.effect("missing.mp3");
         r.effect("missing.mp3");
         sound().playMusic("missing.mp3", true);
         sound().preloadEffect("missing.mp3");
       },
       {0, 0},
       {{"playEffect", "missing.mp3"},
        {"playEffect", "missing.mp3"},
        {"playMusic", "missing.mp3", true},
        {"preload", "missing.mp3"}},
       1},
      {"files that do not decode give 0 and one log line each",
       [](Sequence& r) {
         r.effect("fake.mp3");
         r.effect("noise.mp3");
         r.effect("fake.mp3");
         // This is a folder, so the path exists but holds no sound. With it there are three
         // different bad paths in four requests, hence three log lines.
         r.effect("Sounds");
       },
       {0, 0, 0, 0},
       {{"playEffect", "fake.mp3"},
        {"playEffect", "noise.mp3"},
        {"playEffect", "fake.mp3"},
        {"playEffect", "Sounds"}},
       3},
      {"stopping, pausing or resuming 0 or an unknown id does nothing",
       [](Sequence& r) {
         r.effect("tone.mp3");
         sound().stopEffect(0);
         // An id not given out yet. The record keeps the number but has an empty path, as there is
         // no effect to take it from.
         sound().stopEffect(r.nth(5));
         sound().pauseEffect(0);
         sound().resumeEffect(0);
         EXPECT_TRUE(r.live(1));
       },
       {1},
       {{"playEffect", "tone.mp3", false, 1.f, 1},
        {"stopEffect", ""},
        {"stopEffect", "", false, 1.f, 5},
        {"pauseEffect", ""},
        {"resumeEffect", ""}},
       0,
       false,
       1},
      {"playing the same music twice restarts it",
       [](Sequence& r) {
         sound().playMusic("music.mp3");
         r.wait(0.6);
         sound().playMusic("music.mp3");
         r.wait(0.6);
         EXPECT_TRUE(sound().isMusicPlaying()) << "1.2 s after the first start";
         // The first start would have ended at 1.0 s. The restart at 0.6 s moves the end to 1.6 s,
         // so the music is over at 1.7 s, as the case's final state expects.
         r.wait(0.5);
       },
       {},
       {{"playMusic", "music.mp3"}, {"playMusic", "music.mp3"}}},
      {"pausing or resuming with nothing playing changes nothing",
       [](Sequence&) {
         sound().pauseMusic();
         sound().resumeMusic();
         EXPECT_FALSE(sound().isMusicPlaying());
         sound().playMusic("music.mp3", true);
         sound().stopMusic();
         // A stop without release keeps the track known, so this record still names it, but the
         // resume must not start it again.
         sound().resumeMusic();
       },
       {},
       {{"pauseMusic", ""},
        {"resumeMusic", ""},
        {"playMusic", "music.mp3", true},
        {"stopMusic", "music.mp3"},
        {"resumeMusic", "music.mp3"}}},
      {"paused music keeps its place",
       [](Sequence& r) {
         sound().playMusic("music.mp3");
         r.wait(0.5);
         sound().pauseMusic();
         EXPECT_FALSE(sound().isMusicPlaying());
         r.wait(2.0);
         sound().resumeMusic();
         // 0.5 s before the pause and 0.4 s after it make 0.9 s of a 1 s track. The last 0.2 s
         // take it past the end; the 2 s of pause do not count.
         r.wait(0.4);
         EXPECT_TRUE(sound().isMusicPlaying());
         r.wait(0.2);
       },
       {},
       {{"playMusic", "music.mp3"}, {"pauseMusic", "music.mp3"}, {"resumeMusic", "music.mp3"}}},
      {"a new track plays over a paused one",
       [](Sequence&) {
         sound().playMusic("music.mp3", true);
         sound().pauseMusic();
         // The pause belongs to the old track: the new one must sound without a resume.
         sound().playMusic("tone.mp3", true);
       },
       {},
       {{"playMusic", "music.mp3", true}, {"pauseMusic", "music.mp3"}, {"playMusic", "tone.mp3", true}},
       0,
       true},
      {"looping music does not end",
       [](Sequence& r) {
         sound().playMusic("music.mp3", true);
         r.wait(5 * kMusic);
       },
       {},
       {{"playMusic", "music.mp3", true}},
       0,
       true},
      {"music that fails stops the track before it",
       [](Sequence&) {
         sound().playMusic("music.mp3", true);
         // The failed request still ends the looping track, so nothing is playing afterwards.
         sound().playMusic("missing.mp3", true);
       },
       {},
       {{"playMusic", "music.mp3", true}, {"playMusic", "missing.mp3", true}},
       1},
      {"a released track plays again",
       [](Sequence&) {
         sound().playMusic("music.mp3", true);
         sound().stopMusic(true);
         sound().playMusic("music.mp3", true);
       },
       {},
       {{"playMusic", "music.mp3", true}, {"stopMusic", "music.mp3"}, {"playMusic", "music.mp3", true}},
       0,
       true},
      {"volumes are clamped to 0…1 and a NaN is silence",
       [](Sequence&) {
         sound().setMusicVolume(1.5f);
         EXPECT_EQ(sound().musicVolume(), 1.f);
         sound().setEffectsVolume(-0.5f);
         EXPECT_EQ(sound().effectsVolume(), 0.f);
         // A NaN compares false with both bounds and could slip through a plain clamp, so it needs
         // a case of its own.
         sound().setMusicVolume(NAN);
         EXPECT_EQ(sound().musicVolume(), 0.f);
         // Music at volume 0 still counts as playing.
         sound().playMusic("music.mp3");
       },
       {},
       {{"musicVolume", "", false, 1.f},
        {"effectsVolume", "", false, 0.f},
        {"musicVolume", "", false, 0.f},
        {"playMusic", "music.mp3", false, 0.f}},
       0,
       true},
      {"an effect's gain is clamped",
       [](Sequence& r) {
         r.effect("tone.mp3", false, 1.f, 1.5f);
         // The record holds the gain after clamping. A silent effect is still a live one with its
         // own id.
         r.effect("tone.mp3", false, 1.f, -1.f);
       },
       {1, 2},
       {{"playEffect", "tone.mp3", false, 1.f, 1}, {"playEffect", "tone.mp3", false, 0.f, 2}},
       0,
       false,
       2},
      {"names without an extension, with spaces, in folders or tagged play",
       [](Sequence& r) {
         r.effect("advanced_cutter");
         r.effect("all button_sound.mp3");
         r.effect("all star .mp3");
         r.effect("Sounds/chew.mp3", true);
         r.effect("tagged.mp3");
       },
       {1, 2, 3, 4, 5},
       {{"playEffect", "advanced_cutter", false, 1.f, 1},
        {"playEffect", "all button_sound.mp3", false, 1.f, 2},
        {"playEffect", "all star .mp3", false, 1.f, 3},
        {"playEffect", "Sounds/chew.mp3", true, 1.f, 4},
        {"playEffect", "tagged.mp3", false, 1.f, 5}},
       0,
       false,
       5},
      {"the 33rd effect stops the oldest one-shot",
       [](Sequence& r) {
         r.effect("tone.mp3", true);
         // At most 32 effects live at once. The loop and the one-shots 2 to 32 fill that, so
         // starting 33 drops number 2 and passes over the older loop.
         for (int i = 0; i < 32; ++i) r.effect("tone.mp3");
         EXPECT_TRUE(r.live(1)) << "the loop";
         EXPECT_FALSE(r.live(2)) << "the oldest one-shot";
         EXPECT_TRUE(r.live(3));
       },
       counting(1, 33), joined({{"playEffect", "tone.mp3", true, 1.f, 1}}, plays("tone.mp3", false, 2, 32)),
       0, false, 32},
      {"with 32 loops the 33rd effect gets 0",
       [](Sequence& r) {
         for (int i = 0; i < 32; ++i) r.effect("tone.mp3", true);
         // Loops are not dropped to make room, so this request is refused. It uses up no id
         // either: once a loop is stopped, the next effect gets 33, not 34.
         r.effect("tone.mp3");
         sound().stopEffect(r.nth(1));
         r.effect("tone.mp3");
       },
       joined(counting(1, 32), {0, 33}),
       joined(joined(plays("tone.mp3", true, 1, 32),
                     {{"playEffect", "tone.mp3"}, {"stopEffect", "tone.mp3", false, 1.f, 1}}),
              plays("tone.mp3", false, 33, 1)),
       0, false, 32},
      {"a one-shot ends after its length in game time",
       [](Sequence& r) {
         r.effect("tone.mp3");
         // 27 frames make 0.45 s, just short of the 0.5 s tone; 6 more make 0.55 s, just past it.
         r.wait(kTone - 0.05);
         EXPECT_TRUE(r.live(1));
         r.wait(0.1);
         EXPECT_FALSE(r.live(1));
         // An effect that has ended is treated like an unknown id: the record has the number but
         // no path.
         sound().stopEffect(r.nth(1));
       },
       {1},
       {{"playEffect", "tone.mp3", false, 1.f, 1}, {"stopEffect", "", false, 1.f, 1}}},
      {"a loop lives until stopped",
       [](Sequence& r) {
         r.effect("tone.mp3", true);
         r.wait(10 * kTone);
         EXPECT_TRUE(r.live(1));
         sound().stopEffect(r.nth(1));
       },
       {1},
       {{"playEffect", "tone.mp3", true, 1.f, 1}, {"stopEffect", "tone.mp3", false, 1.f, 1}}},
      {"a paused effect keeps the rest of its length",
       [](Sequence& r) {
         r.effect("tone.mp3");
         r.wait(0.2);
         sound().pauseEffect(r.nth(1));
         r.wait(2.0);
         EXPECT_TRUE(r.live(1));
         sound().resumeEffect(r.nth(1));
         // 0.2 s played before the pause plus 0.25 s now make 0.45 s, so the effect still lives.
         // Another 0.1 s ends it, which the final count of 0 live effects checks.
         r.wait(kTone - 0.25);
         EXPECT_TRUE(r.live(1));
         r.wait(0.1);
       },
       {1},
       {{"playEffect", "tone.mp3", false, 1.f, 1},
        {"pauseEffect", "tone.mp3", false, 1.f, 1},
        {"resumeEffect", "tone.mp3", false, 1.f, 1}}},
      {"the pitch is clamped to 0.5…2 and sets the length",
       [](Sequence& r) {
         r.effect("tone.mp3", false, 4.f);   // as 2: half the length
         r.effect("tone.mp3", false, 0.1f);  // as 0.5: twice the length
         // At 0.3 s the first effect, now 0.25 s long, is over. The second lasts 1 s: it still
         // lives at 0.95 s and is gone by 1.05 s.
         r.wait(kTone / 2 + 0.05);
         EXPECT_FALSE(r.live(1));
         EXPECT_TRUE(r.live(2));
         r.wait(kTone * 1.5 - 0.1);
         EXPECT_TRUE(r.live(2));
         r.wait(0.1);
       },
       {1, 2},
       plays("tone.mp3", false, 1, 2)},
      {"effect calls leave the music and a music stop leaves the effects",
       [](Sequence& r) {
         sound().playMusic("music.mp3", true);
         r.effect("tone.mp3", true);
         r.effect("tone.mp3", true);
         // Calls that act on all effects leave one record each, without a path or id, however many
         // effects they reach.
         sound().pauseAllEffects();
         sound().resumeAllEffects();
         sound().stopAllEffects();
         EXPECT_TRUE(sound().isMusicPlaying());
         // Started after the effects were stopped, so it is the one effect left when the music
         // stops.
         r.effect("tone.mp3", true);
         sound().stopMusic();
       },
       {1, 2, 3},
       joined(joined({{"playMusic", "music.mp3", true}}, plays("tone.mp3", true, 1, 2)),
              joined({{"pauseAllEffects", ""}, {"resumeAllEffects", ""}, {"stopAllEffects", ""}},
                     joined(plays("tone.mp3", true, 3, 1), {{"stopMusic", "music.mp3"}}))),
       0,
       false,
       1},
      {"effects still get ids at effects volume 0",
       [](Sequence& r) {
         sound().setEffectsVolume(0.f);
         r.effect("tone.mp3", true);
         // The two records differ in what their volume means: the play record shows the effect's
         // own gain, 1, while this one shows the effects volume, 0.
         sound().pauseEffect(r.nth(1));
       },
       {1},
       {{"effectsVolume", "", false, 0.f},
        {"playEffect", "tone.mp3", true, 1.f, 1},
        {"pauseEffect", "tone.mp3", false, 0.f, 1}},
       0,
       false,
       1},
      {"preloading is recorded and an unloaded effect still plays",
       [](Sequence& r) {
         sound().preloadEffect("tone.mp3");
         sound().preloadMusic("music.mp3");
         // Adds no record, which is why four calls leave three. The next play has to work without
         // the preloaded data.
         sound().unloadEffect("tone.mp3");
         r.effect("tone.mp3");
       },
       {1},
       {{"preload", "tone.mp3"}, {"preload", "music.mp3"}, {"playEffect", "tone.mp3", false, 1.f, 1}},
       0,
       false,
       1},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startCase();
    // Has to be built after startCase(), which sets a new base id for each case.
    Sequence run{clock_, base_, {}};
    c.requests(run);
    EXPECT_EQ(run.ids, c.ids);
    const std::vector<SoundRecord>& records = sound().records();
    // A wrong count leaves the whole test, because the loop below would otherwise index past the
    // shorter list. TearDown() still ends the case.
    ASSERT_EQ(records.size(), c.records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE("record " + std::to_string(i));
      EXPECT_EQ(records[i].operation, c.records[i].operation);
      EXPECT_EQ(records[i].path, c.records[i].path);
      EXPECT_EQ(records[i].loop, c.records[i].loop);
      EXPECT_EQ(records[i].volume, c.records[i].volume);
      EXPECT_EQ(run.relative(records[i].id), c.records[i].id);
    }
    EXPECT_EQ(logLines_.size(), c.logLines);
    EXPECT_EQ(sound().isMusicPlaying(), c.musicPlaying);
    EXPECT_EQ(sound().liveEffectCount(), c.liveEffects);
    endCase();
  }
}

TEST_F(SoundRequests, RecordsCarryTheFrameOfTheRequest) {
  Sequence run{clock_, base_, {}};
  // Records take the clock's frame at the time of the call: 3 here, then 3 + 10 = 13 for the stop.
  run.frames(3);
  run.effect("tone.mp3");
  run.frames(10);
  sound().stopAllEffects();
  ASSERT_EQ(sound().records().size(), 2u);
  EXPECT_EQ(sound().records()[0].frame, 3u);
  EXPECT_EQ(sound().records()[1].frame, 13u);
}

TEST_F(SoundRequests, TheDefaultClockIsTheDirectors) {
  // Taking out the test's clock makes the engine read the director's, so from here only
  // director->frame() moves time.
  sound().setClock(nullptr);
  engine::Director* director = engine::Director::getInstance();
  director->frame(1.f / 60);
  director->frame(1.f / 60);
  uint64_t frame = director->frameCount();
  unsigned id = sound().playEffect("tone.mp3");
  ASSERT_EQ(sound().records().size(), 1u);
  EXPECT_EQ(sound().records()[0].frame, frame);
  // 40 frames of 1/60 s are about 0.67 s, longer than the 0.5 s tone.
  for (int i = 0; i < 40; ++i) director->frame(1.f / 60);
  EXPECT_FALSE(sound().isEffectLive(id)) << "0.5 s of game time after 0.7 s";
  // The director is shared by the process; destroying it keeps its frame count and time out of
  // later tests.
  engine::Director::destroyInstance();
}

TEST_F(SoundRequests, FreshIdsKeepIncreasingAcrossShutdowns) {
  unsigned first = sound().playEffect("tone.mp3");
  sound().shutdown();
  engine::files().setResourceRoot(folder_->path());
  // Plays again with no new useHeadless() call, so the backend choice and the id counter both have
  // to last through the shutdown.
  unsigned second = sound().playEffect("tone.mp3");
  EXPECT_GT(first, base_);
  EXPECT_GT(second, first);
}

}  // namespace
