/*
 * Runs the script commands of the test host one at a time against a small scene and checks what
 * reaches the game, what each answers and how many frames it takes. The fixture launches the scene
 * and runs one frame, so frame counts in its tests start at 1. Touches come back through a Journal
 * as world locations and are converted to design units before they are compared. Further fixtures
 * add a table of expect lines, a list of sound records and a screenshot writer, whose global hooks
 * are reset in TearDown. The closing test looks at scenes during a transition.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "TestScene.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostHooks.h"
#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transitions.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"

namespace engine::test {
namespace {

using Phases = std::vector<std::string>;

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.launch([this] { return std::make_unique<JournalApplication>(journal); }));
    host.frames(1);  // the scene goes on stage
  }
  // Gives the design point of touch i. at() throws when fewer touches arrived, instead of reading
  // past the end, and the cast is there because headless() cannot be called on a const host.
  Vec2 design(size_t i) const {
    return const_cast<Host&>(host).headless().worldToDesign(journal.touches.at(i).location);
  }
  uint64_t frame(size_t i) const { return journal.touches.at(i).frame; }

  // Declared before the host so that it is destroyed after it, since the application writes into
  // it.
  Journal journal;
  Host host;
};

TEST_F(Commands, TouchPhasesTakeOneFrameEach) {
  ASSERT_TRUE(host.down(10, 20));
  ASSERT_TRUE(host.move(30, 40));
  ASSERT_TRUE(host.up(50, 60));
  ASSERT_EQ(journal.phases(), (Phases{"began", "moved", "ended"}));
  EXPECT_EQ(frame(1), frame(0) + 1);
  EXPECT_EQ(frame(2), frame(1) + 1);
  EXPECT_TRUE(design(2).nearlyEquals(Vec2(50, 60), 0.01f));
  // One frame from SetUp and one for each of the three phases.
  EXPECT_EQ(host.frameIndex(), 4u);
}

TEST_F(Commands, TapIsDownThenUpAFrameLater) {
  ASSERT_TRUE(host.tap(200, 300));
  ASSERT_EQ(journal.phases(), (Phases{"began", "ended"}));
  EXPECT_EQ(frame(1), frame(0) + 1);
  EXPECT_TRUE(design(1).nearlyEquals(Vec2(200, 300), 0.01f));
}

TEST_F(Commands, CancelEndsTheTouchUnderWay) {
  // cancel() takes no point; it applies to the touch that is already down.
  host.down(10, 10);
  ASSERT_TRUE(host.cancel());
  EXPECT_EQ(journal.phases(), (Phases{"began", "cancelled"}));
}

TEST_F(Commands, DragMovesEveryFrameAndEndsExactlyAtTheEndPoint) {
  ASSERT_TRUE(host.drag(0, 0, 60, 30, 0.1));  // 6 frames of moves
  Phases expected{"began", "moved", "moved", "moved", "moved", "moved", "moved", "ended"};
  ASSERT_EQ(journal.phases(), expected);
  // The 60 by 30 way split over 6 frames gives steps of 10 and 5, so move 3 lies at (30, 15). The
  // last move is already at the end point, and the release follows one frame later at the same
  // place.
  for (size_t i = 1; i < 7; ++i) {
    EXPECT_EQ(frame(i), frame(i - 1) + 1);
    EXPECT_TRUE(design(i).nearlyEquals(Vec2(10.f * i, 5.f * i), 0.01f)) << i;
  }
  EXPECT_EQ(frame(7), frame(6) + 1);
  EXPECT_TRUE(design(7).nearlyEquals(Vec2(60, 30), 0.01f));
}

TEST_F(Commands, DragWithStepsSpreadsThemEvenly) {
  ASSERT_TRUE(host.drag(0, 0, 100, 0, 0.1, 2));  // 6 frames, moves after frames 3 and 6
  ASSERT_EQ(journal.phases(), (Phases{"began", "moved", "moved", "ended"}));
  // 6 frames over 2 steps put 3 frames between moves, and each step covers 100 / 2 = 50 units.
  EXPECT_EQ(frame(1), frame(0) + 3);
  EXPECT_EQ(frame(2), frame(0) + 6);
  EXPECT_TRUE(design(1).nearlyEquals(Vec2(50, 0), 0.01f));
  EXPECT_TRUE(design(2).nearlyEquals(Vec2(100, 0), 0.01f));
}

TEST_F(Commands, RubAlternatesAroundTheStart) {
  // Odd moves go to the start plus the offset, (100 + 8, 100 - 4) = (108, 96), and even ones back
  // to the start. The third move is odd, so the release happens at (108, 96) and not where the rub
  // began.
  ASSERT_TRUE(host.rub(100, 100, 8, -4, 3));
  ASSERT_EQ(journal.phases(), (Phases{"began", "moved", "moved", "moved", "ended"}));
  EXPECT_TRUE(design(1).nearlyEquals(Vec2(108, 96), 0.01f));
  EXPECT_TRUE(design(2).nearlyEquals(Vec2(100, 100), 0.01f));
  EXPECT_TRUE(design(3).nearlyEquals(Vec2(108, 96), 0.01f));
  EXPECT_TRUE(design(4).nearlyEquals(Vec2(108, 96), 0.01f));
}

TEST_F(Commands, KeyBackIsOneReleaseInOneFrame) {
  ASSERT_TRUE(host.keyBack());
  EXPECT_EQ(journal.backKeys.size(), 1u);
  // The key takes a single frame on top of the one from SetUp.
  EXPECT_EQ(host.frameIndex(), 2u);
}

TEST_F(Commands, TiltIsHeldAndSentEveryFrame) {
  ASSERT_TRUE(host.tilt(0.6, -0.25, -0.75));
  EXPECT_EQ(host.frameIndex(), 1u) << "tilt takes no frame";
  // Drops what was recorded up to here, so that the count covers only the three frames that
  // follow.
  journal.tilts.clear();
  host.frames(3);
  ASSERT_EQ(journal.tilts.size(), 3u);
  for (const Acceleration& a : journal.tilts) {
    EXPECT_DOUBLE_EQ(a.x, 0.6);
    EXPECT_DOUBLE_EQ(a.y, -0.25);
    EXPECT_DOUBLE_EQ(a.z, -0.75);
  }
}

TEST_F(Commands, BackgroundStopsTheLoopButNotTheClock) {
  ASSERT_TRUE(host.background());
  EXPECT_EQ(journal.backgrounds, 1);
  EXPECT_TRUE(host.expectSetting("backgrounds", "1")) << "written in the callback";
  EXPECT_TRUE(files().exists(host.storage() + "settings.json")) << "flushed after the callback";
  uint64_t ran = Director::getInstance()->frameCount();
  ASSERT_TRUE(host.tap(320, 480));
  ASSERT_TRUE(host.wait(1));
  EXPECT_EQ(Director::getInstance()->frameCount(), ran) << "no frame runs while stopped";
  // 1 frame from SetUp, 2 for the tap and 60 for the wait make 63, although the director ran none
  // of the last 62.
  EXPECT_EQ(host.frameIndex(), 63u) << "but the clock goes on";
  EXPECT_TRUE(journal.touches.empty()) << "input meanwhile is dropped";
  ASSERT_TRUE(host.background());
  EXPECT_EQ(journal.backgrounds, 1) << "a second background is ignored";
  ASSERT_TRUE(host.foreground());
  EXPECT_EQ(journal.foregrounds, 1);
  host.tap(320, 480);
  // Only the new tap shows up; the one sent in the background is not delivered late.
  EXPECT_EQ(journal.phases(), (Phases{"began", "ended"}));
}

TEST_F(Commands, TreeAndSceneLogTheStage) {
  // Without this the lines of the launch could come before the tree and shift the indices below.
  host.clearLog();
  ASSERT_TRUE(host.tree());
  ASSERT_TRUE(host.scene());
  std::vector<std::string> lines;
  for (const auto& line : host.log()) lines.push_back(line.text);
  ASSERT_GE(lines.size(), 10u);
  // rfind() from position 0 succeeds only at the very start, so these are prefix checks. They fix
  // the indentation too: two spaces for each level.
  EXPECT_EQ(lines[0].rfind("engine::Scene name=\"\"", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("  engine::Layer name=\"board\" tag=7", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("    engine::Node name=\"button\"", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("      engine::Node name=\"deep\"", 0), 0u) << lines[3];
  EXPECT_NE(lines[2].find("world=(100, 200) size=(100 x 50)"), std::string::npos) << lines[2];
  // The scene command logs one line with the class of the scene and those of its direct children.
  EXPECT_EQ(lines.back(), "scene: engine::Scene engine::Layer engine::test::ClockNode");
}

struct ExpectCase {
  std::string line;
  bool met;
  std::string found;  // part of the message when not met
};

// The fixture comes from Commands and the row from WithParamInterface. TestWithParam would bring
// in a second ::testing::Test base next to the one Commands already has.
class Expects : public Commands, public ::testing::WithParamInterface<ExpectCase> {};

TEST_P(Expects, MeetOrReportWhatWasFound) {
  Settings& settings = Settings::instance();
  settings.setInt("coinNum", 120);
  settings.setBool("first", false);
  settings.setFloat("musicVolume", 0.35f);
  settings.setString("flavour", "lemon drop");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // line under test runs.
  std::ofstream(host.storage() + "eat.png") << "x";
  // An ofstream does not create folders, so album has to exist before the file below is written.
  files().makeDirs(host.storage() + "album");
  std::ofstream(host.storage() + "album/1234.png") << "x";

  host::ScriptRunner::Result result = host.run(GetParam().line);
  EXPECT_EQ(static_cast<bool>(result), GetParam().met) << result.message;
  // The message is only compared for rows that should fail. On the other rows the third text is a
  // mere note.
  if (!GetParam().met) {
    EXPECT_NE(result.message.find(GetParam().found), std::string::npos) << result.message;
  }
  EXPECT_EQ(host.frameIndex(), 1u) << "an expect takes no frame";
}

// The rows come in pairs that mark out the rules. A scene matches by its class, with or without
// the namespace, or by a direct child. #N looks for a tag. A setting is compared with the rest of
// the line, so lemon drop keeps its space, and keys are case sensitive. The folder shared exists
// in the storage but does not count as a file.
INSTANTIATE_TEST_SUITE_P(
    Table, Expects,
    ::testing::Values(
        ExpectCase{"expect scene Scene", true, ""}, ExpectCase{"expect scene engine::Scene", true, ""},
        ExpectCase{"expect scene Layer", true, "direct children count"},
        ExpectCase{"expect scene HomeScene", false, "the scene is engine::Scene engine::Layer"},
        ExpectCase{"expect node button", true, ""}, ExpectCase{"expect node deep visible", true, ""},
        ExpectCase{"expect node #42", true, ""}, ExpectCase{"expect node #7 visible", true, ""},
        ExpectCase{"expect node ghost hidden", true, ""},
        ExpectCase{"expect node inner hidden", true, "a hidden parent hides it"},
        ExpectCase{"expect node inner visible", false, "node inner is hidden"},
        ExpectCase{"expect node button hidden", false, "node button is visible"},
        ExpectCase{"expect node #43", false, "no node #43 in engine::Scene"},
        ExpectCase{"expect setting coinNum 120", true, ""},
        ExpectCase{"expect setting coinNum 121", false, "setting coinNum is 120"},
        ExpectCase{"expect setting first false", true, ""},
        ExpectCase{"expect setting first true", false, "setting first is false"},
        ExpectCase{"expect setting musicVolume 0.35", true, ""},
        ExpectCase{"expect setting flavour lemon drop", true, ""},
        ExpectCase{"expect setting Flavour lemon drop", false, "setting Flavour is not set"},
        ExpectCase{"expect file eat.png", true, ""}, ExpectCase{"expect file album/*.png", true, ""},
        ExpectCase{"expect file album/*.jpg", false, "no file matches album/*.jpg"},
        ExpectCase{"expect file shared", false, "no file matches shared"}));

TEST_F(Commands, FindLogsWorldPositionAndSize) {
  host.clearLog();
  ASSERT_TRUE(host.find("button"));
  // A node that is not there does not make find fail; the command succeeds and says so in the log.
  ASSERT_TRUE(host.find("#99"));
  ASSERT_EQ(host.log().size(), 2u);
  EXPECT_EQ(host.log()[0].text, "find button: world (100.0, 200.0) size (100.0 x 50.0)");
  EXPECT_EQ(host.log()[1].text, "find #99: no such node");
}

TEST_F(Commands, FindNodeTakesNamesAndTags) {
  ASSERT_NE(host.findNode("deep"), nullptr);
  EXPECT_EQ(host.findNode("#42")->tag(), 42);
  // The board has tag 7, so its name and its number lead to the same node.
  EXPECT_EQ(host.findNode("board"), host.findNode("#7"));
  EXPECT_EQ(host.findNode("nothing"), nullptr);
}

TEST_F(Commands, TapNodeTapsTheCentreOfTheFirstVisibleMatch) {
  ASSERT_TRUE(host.tapNode("twin"));  // the first twin is hidden
  ASSERT_EQ(journal.phases(), (Phases{"began", "ended"}));
  EXPECT_TRUE(design(0).nearlyEquals(Vec2(400, 800), 0.01f));
  // The ghost exists but is hidden. With no visible match the command fails instead of tapping
  // somewhere else.
  host::ScriptRunner::Result missing = host.tapNode("ghost");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.message.find("no visible node ghost"), std::string::npos);
}

TEST_F(Commands, DragNodeStartsAtTheNodesCentre) {
  // 0.05 s are 3 frames, hence the three moves between press and release.
  ASSERT_TRUE(host.dragNode("button", 300, 250, 0.05));
  ASSERT_EQ(journal.phases(), (Phases{"began", "moved", "moved", "moved", "ended"}));
  EXPECT_TRUE(design(0).nearlyEquals(Vec2(100, 200), 0.01f));
  EXPECT_TRUE(design(4).nearlyEquals(Vec2(300, 250), 0.01f));
}

TEST_F(Commands, QuitStopsTheScript) {
  // Called directly, quit() only returns its outcome and the host stays usable. The script below
  // still runs its two frames, 1 + 2 = 3, and then stops before the expect that would fail.
  EXPECT_EQ(host.quit().outcome, host::ScriptRunner::Outcome::Quit);
  EXPECT_EQ(host.runScript("frames 2\nquit\nexpect node missing\n"), 0);
  EXPECT_EQ(host.frameIndex(), 3u);
}

TEST_F(Commands, BadLinesAreToldApartFromFailures) {
  host::ScriptRunner::Result bad = host.run("jump 3");
  // An unknown command is a BadLine and not a failed expect, which lets a script run choose
  // between its exit codes.
  EXPECT_EQ(bad.outcome, host::ScriptRunner::Outcome::BadLine);
  EXPECT_EQ(bad.message, "unknown command 'jump'");
}

// A stand-in for the sound module's recorder.
class Sounds : public Commands {
 protected:
  // Hides the base version, so that one has to be called by hand to launch the host. The hooks
  // read and empty the fixture's own list.
  void SetUp() override {
    Commands::SetUp();
    host::setSoundHooks({[this] { return records; }, [this] { records.clear(); }, nullptr});
  }
  // The hooks hold a pointer to the fixture, so they are dropped before it is destroyed.
  void TearDown() override { host::setSoundHooks({}); }
  // Only adds a record, stamped with the current frame; nothing is played.
  void play(const std::string& path, const std::string& operation = "playEffect") {
    records.push_back({host.frameIndex(), operation, path, false, 1.f, 1});
  }
  std::vector<host::SoundRecord> records;
};

TEST_F(Sounds, ExpectSoundLooksOnlySinceTheLastCheck) {
  play("Sounds/hurrah.mp3");
  play("delete.mp3");
  EXPECT_TRUE(host.expectSound("hurrah.mp3"));
  // The first check used up both records, including delete.mp3, which it was not looking for, so
  // the repeat has nothing left.
  host::ScriptRunner::Result again = host.expectSound("hurrah.mp3");
  EXPECT_FALSE(again);
  EXPECT_EQ(again.message, "no sound was asked for since the last check");
  play("Sounds/all star .mp3", "playMusic");
  EXPECT_TRUE(host.expectSound("all star .mp3")) << "names with spaces";
  // Neither of these two may match. The stop does not count as a request, and xhurrah.mp3 ends in
  // the right letters but lacks the slash before them. The message accordingly lists just the
  // second.
  play("Sounds/hurrah.mp3", "stopEffect");
  play("Sounds/xhurrah.mp3");
  host::ScriptRunner::Result wrong = host.expectSound("hurrah.mp3");
  EXPECT_FALSE(wrong) << "a stop is no request to play, and a path must end in /NAME";
  EXPECT_EQ(wrong.message, "sounds asked for: Sounds/xhurrah.mp3");
  // A check moves a mark and removes nothing, so all 2 + 1 + 2 = 5 records are still there.
  EXPECT_EQ(host.sounds().size(), 5u);
}

TEST_F(Sounds, ClearedRecordsStartTheCheckAfresh) {
  // A path without a folder matches as a whole, with no slash needed.
  play("a.mp3");
  EXPECT_TRUE(host.expectSound("a.mp3"));
  // Clearing has to move the mark back as well. If it stayed at 1, the next record, at index 0,
  // would be taken for one already seen.
  host::clearSoundRecords();
  play("b.mp3");
  EXPECT_TRUE(host.expectSound("b.mp3"));
}

class Shots : public Commands {
 protected:
  // The writer is global and would otherwise be used by later tests; the one set below refers to
  // local variables of its test.
  void TearDown() override { host::setScreenshotWriter(nullptr); }
};

TEST_F(Shots, WithoutARendererAShotIsOnlyLogged) {
  host.clearLog();
  ASSERT_TRUE(host.run("shot home"));
  // Even without a picture the command takes its one frame.
  EXPECT_EQ(host.frameIndex(), 2u);
  EXPECT_TRUE(host.logContains("no renderer built yet"));
}

TEST_F(Shots, TheWriterGetsTheShotsPathAfterTheNextDraw) {
  std::string written;
  uint64_t drawnFrame = 0;
  // The writer answers with an error text, and an empty one means the shot was written.
  host::setScreenshotWriter([&](const std::string& path) {
    written = path;
    drawnFrame = Director::getInstance()->frameCount();
    return std::string();
  });
  ASSERT_TRUE(host.run("shot home"));
  // The name home turns into shots/home.png in the storage folder, and the folder shots is there
  // when the command is done.
  EXPECT_EQ(written, host.storage() + "shots/home.png");
  // SetUp drew frame 1, so the shot is taken on the next one and shows the state after the command
  // was given.
  EXPECT_EQ(drawnFrame, 2u);
  EXPECT_TRUE(files().dirExists(host.storage() + "shots"));
}

TEST_F(Shots, AShotThatCannotBeWrittenFails) {
  host::setScreenshotWriter([](const std::string&) { return std::string("disk full"); });
  host::ScriptRunner::Result result = host.run("shot home");
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("disk full"), std::string::npos);
}

TEST_F(Shots, AStoppedLoopDrawsNoShot) {
  host::setScreenshotWriter([](const std::string&) { return std::string(); });
  // The writer would report success, but in the background there is no draw for the shot to
  // follow, so the command fails.
  host.background();
  EXPECT_FALSE(host.run("shot home"));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Two empty scene classes that differ in name alone, which is what expectScene() goes by.
class HomeScene : public Scene {};
class ChooserScene : public Scene {};

// Builds a scene with one named child, so that a node lookup also shows which of the two scenes
// was searched.
template <typename T>
T* namedScene(const std::string& layerName) {
  T* scene = createObject<T>();
  Node* layer = Node::create();
  layer->setName(layerName);
  scene->addChild(layer);
  return scene;
}

TEST(DuringATransition, ScriptsLookAtTheIncomingScene) {
  Host host;
  ASSERT_TRUE(host.launchScene([] { return namedScene<HomeScene>("homeLayer"); }));
  host.frames(1);
  EXPECT_TRUE(host.expectScene("HomeScene"));
  Director::getInstance()->pushScene(
      TransitionMoveInFromBottom::create(1.0f, namedScene<ChooserScene>("chooserLayer")));
  // Two frames into a transition of one second, the running scene is still the transition itself,
  // with the incoming scene inside it.
  host.frames(2);
  ASSERT_NE(dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene()), nullptr);
  EXPECT_TRUE(host.expectScene("ChooserScene"));
  EXPECT_TRUE(host.expectNode("chooserLayer"));
  EXPECT_FALSE(host.expectNode("homeLayer"));
  std::vector<std::string> tree = host.treeLines();
  // Transition, incoming scene and its layer. The outgoing scene is not listed, which agrees with
  // homeLayer not being found.
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[0].rfind("engine::TransitionMoveInFromBottom", 0), 0u) << tree[0];
  EXPECT_EQ(tree[1].rfind("  engine::test::(anonymous namespace)::ChooserScene", 0), 0u) << tree[1];
  EXPECT_EQ(tree[2].rfind("    engine::Node name=\"chooserLayer\"", 0), 0u) << tree[2];
  // Goes past the end of the transition; after that ChooserScene is the running scene itself, and
  // the same expect line still holds.
  host.wait(1.1);
  EXPECT_EQ(dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene()), nullptr);
  EXPECT_TRUE(host.expectScene("ChooserScene"));
}

}  // namespace
}  // namespace engine::test
