/*
 * Follows an animation file to moving bones: a file in the scratch folder is registered by path,
 * an armature is created by the name written inside the file, and playing a movement poses its
 * bones as frames pass. Steps of 1/60 s let the tests compare poses with numbers worked out from
 * the keys. Failures are checked through return values and the captured log lines. The final test
 * samples keys directly, without a file or a scene.
 */
#include <string>

#include "AnimFixture.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureRegistry.h"
#include "tools/assets/fonts/LoadingAnimation.h"

namespace animtest {
namespace {

using namespace engine;
using namespace engine::anim;

ArmatureRegistry& registry() { return ArmatureRegistry::instance(); }

const char* const kSpinner = "images/loading/loading3.ExportJson";

TEST_F(AnimTest, RegisterThenCreateTheSpinner) {
  writeLoadingSpinner();
  EXPECT_TRUE(registry().registerFile(kSpinner));
  Armature* spinner = Armature::create("loading3");
  ASSERT_NE(spinner, nullptr);
  // The picture is 256 by 256, so the bone in the middle sits at 128 on both axes.
  EXPECT_EQ(spinner->contentSize(), Size(256, 256));
  EXPECT_EQ(spinner->anchor(), Vec2(0.5f, 0.5f));
  Sprite* bone = spinner->bone("spinner");
  ASSERT_NE(bone, nullptr);
  EXPECT_EQ(bone->position(), Vec2(128, 128)) << "centred in the armature";
  EXPECT_EQ(bone->contentSize(), Size(256, 256)) << "the whole texture";
  EXPECT_TRUE(logs.empty());
  spinner->setPosition(320, 280);
  stage->addChild(spinner);
  EXPECT_TRUE(spinner->play("Animation1"));
  EXPECT_TRUE(spinner->isPlaying());
  EXPECT_EQ(spinner->currentMovement(), "Animation1");
}

TEST_F(AnimTest, RegisteringAPathTwiceDoesNothing) {
  writeLoadingSpinner();
  ASSERT_TRUE(registry().registerFile(kSpinner));
  // Whatever the file says now, the second call does not read it.
  writeFile(kSpinner, "{ not json");
  EXPECT_TRUE(registry().registerFile(kSpinner));
  // The definition from the first read is still in use, although the file on disk no longer
  // parses.
  EXPECT_NE(Armature::create("loading3"), nullptr);
  EXPECT_TRUE(logs.empty());
}

TEST_F(AnimTest, ForgettingAPathNeverRegisteredDoesNothing) {
  writeLoadingSpinner();
  ASSERT_TRUE(registry().registerFile(kSpinner));
  registry().forgetFile("images/loading/NewAnimation.ExportJson");
  EXPECT_TRUE(logs.empty());
  // The unknown path must leave the registered file alone, so its armature can still be made.
  EXPECT_NE(Armature::create("loading3"), nullptr);
}

TEST_F(AnimTest, ForgettingKeepsArmaturesAlreadyMade) {
  writeLoadingSpinner();
  ASSERT_TRUE(registry().registerFile(kSpinner));
  Armature* made = Armature::create("loading3");
  stage->addChild(made);
  registry().forgetFile(kSpinner);
  EXPECT_FALSE(registry().isRegistered(kSpinner));
  // Forgetting the file removes the name for new armatures, while the one made earlier keeps what
  // it needs to play.
  EXPECT_EQ(Armature::create("loading3"), nullptr);
  EXPECT_TRUE(made->play("Animation1"));
  frames(30);
  // Thirty frames are 0.5 s, and at 360 degrees a second that is 180 degrees.
  EXPECT_NEAR(made->bone("spinner")->rotation(), 180.f, 0.01f);
}

TEST_F(AnimTest, TheLatestFileOfANameWins) {
  writeFile(
      "a.json",
      R"({"format": 1, "armature": "x", "texture": "t.png", "bones": [{"name": "a"}], "movements": []})");
  writeFile(
      "b.json",
      R"({"format": 1, "armature": "x", "texture": "t.png", "bones": [{"name": "b"}], "movements": []})");
  writePicture("t.png", 8, 8);
  // Registering b before a shows that the order of the calls decides, not the order of the file
  // names.
  ASSERT_TRUE(registry().registerFile("b.json"));
  ASSERT_TRUE(registry().registerFile("a.json"));
  EXPECT_EQ(registry().find("x")->bones.front().name, "a");
  // The older definition was hidden rather than overwritten: forgetting a.json brings b.json's
  // bone back without another read being asked for.
  registry().forgetFile("a.json");
  EXPECT_EQ(registry().find("x")->bones.front().name, "b");
}

TEST_F(AnimTest, AnUnknownNameGivesNull) {
  EXPECT_EQ(Armature::create("nosuch"), nullptr);
  EXPECT_EQ(logsWith("armature nosuch is not registered"), 1);
}

TEST_F(AnimTest, AnUnknownMovementPlaysNothing) {
  writeLoadingSpinner();
  ASSERT_TRUE(registry().registerFile(kSpinner));
  Armature* spinner = Armature::create("loading3");
  stage->addChild(spinner);
  EXPECT_FALSE(spinner->play("Animation2"));
  EXPECT_FALSE(spinner->isPlaying());
  // A refused play() leaves the armature idle with an empty movement name, and the log says which
  // movement was asked for.
  EXPECT_EQ(spinner->currentMovement(), "");
  EXPECT_EQ(logsWith("armature loading3 has no movement Animation2"), 1);
}

// The generator's movement: 360 degrees a second, breathing to 1.08 at the half.
TEST_F(AnimTest, ALoopAtOneAndAHalfSecondsShowsThePoseOfHalfASecond) {
  writeLoadingSpinner();
  ASSERT_TRUE(registry().registerFile(kSpinner));
  Armature* spinner = Armature::create("loading3");
  stage->addChild(spinner);
  spinner->play("Animation1");
  frames(30);
  Sprite* bone = spinner->bone("spinner");
  const float halfRotation = bone->rotation();
  const float halfScale = bone->scaleX();
  EXPECT_NEAR(halfRotation, 180.f, 0.01f);
  EXPECT_NEAR(halfScale, 1.08f, 1e-4f);
  // These 60 frames take the clock from 0.5 s to 1.5 s, one whole loop of one second later, so the
  // pose must match the saved one. The rotation is back at 180 rather than 540, and its tolerance
  // is wider here because more steps have been added up.
  frames(60);
  EXPECT_TRUE(spinner->isPlaying());
  EXPECT_NEAR(bone->rotation(), halfRotation, 0.05f);
  EXPECT_NEAR(bone->scaleX(), halfScale, 1e-4f);
}

TEST_F(AnimTest, AMovementPausesWithItsNodeAndStopsAtCleanup) {
  writeLoadingSpinner();
  ASSERT_TRUE(registry().registerFile(kSpinner));
  Armature* spinner = Armature::create("loading3");
  stage->addChild(spinner);
  spinner->play("Animation1");
  // Fifteen frames are 0.25 s, which turns the bone by 90 degrees.
  frames(15);
  spinner->pause();
  // Paused frames must not count. If they did, the bone would stand at 180 here instead of 90.
  frames(15);
  EXPECT_NEAR(spinner->bone("spinner")->rotation(), 90.f, 0.01f);
  spinner->resume();
  frames(15);
  EXPECT_NEAR(spinner->bone("spinner")->rotation(), 180.f, 0.01f);
  spinner->stop();
  frames(15);
  EXPECT_FALSE(spinner->isPlaying());
  // stop() leaves the bones in the pose they had reached and does not return them to rest.
  EXPECT_NEAR(spinner->bone("spinner")->rotation(), 180.f, 0.01f);

  spinner->play("Animation1");
  // The extra reference keeps the armature alive once its parent lets go of it, so it can be
  // inspected and added again.
  RefPtr<Armature> kept(spinner);
  spinner->removeFromParent(true);
  EXPECT_FALSE(spinner->isPlaying()) << "clean-up stops it";
  stage->addChild(spinner);
  frames(15);
  // Playing again put the bone back to the first key's 0 degrees. Had the movement survived the
  // clean-up, 15 frames would have turned it to 90.
  EXPECT_NEAR(spinner->bone("spinner")->rotation(), 0.f, 0.01f);
}

// Two bones, one per frame picture, with stepped visibility; fields left out carry over.
const char* const kFlipBook = R"({"format": 1, "armature": "book", "texture": "pages.png",
  "bones": [{"name": "a", "rect": [0, 0, 32, 32], "position": [-16, 0]},
            {"name": "b", "rect": [32, 0, 32, 32], "position": [16, 0], "z": -1, "colour": "ignored"}],
  "movements": [{"name": "flip", "duration": 1.0, "loop": false, "tracks": {
    "a": [{"t": 0, "x": 10, "opacity": 100}, {"t": 1.0, "rotation": 90}],
    "b": [{"t": 0, "visible": false}, {"t": 0.5, "visible": true, "y": 20}, {"t": 1.0, "y": 0}]}}]})";

TEST_F(AnimTest, KeysCarryLeftOutFieldsAndVisibilitySteps) {
  writeFile("book.json", kFlipBook);
  writePicture("pages.png", 64, 32);
  ASSERT_TRUE(registry().registerFile("book.json"));
  Armature* book = Armature::create("book");
  ASSERT_NE(book, nullptr);
  // The size comes from the bones' boxes around their positions: a covers x from -32 to 0 and b
  // from 0 to 32, which gives 64 by 32. Rest positions count from the middle, (32, 16), so a rests
  // at x 16 and both bones at y 16. Key offsets are added to that.
  EXPECT_EQ(book->contentSize(), Size(64, 32));
  stage->addChild(book);
  ASSERT_TRUE(book->play("flip"));
  Sprite* a = book->bone("a");
  Sprite* b = book->bone("b");
  // Bone b comes second in the file, but its z of -1 puts it before a among the children.
  EXPECT_EQ(book->children().front(), b) << "z orders the bones";
  frames(15);  // 0.25 s
  EXPECT_NEAR(a->positionX(), 16 + 10, 1e-4f) << "x stays at 10";
  // A quarter of the way from 0 to 90 degrees is 22.5. The first key gives no rotation, so it
  // starts from the rest value.
  EXPECT_NEAR(a->rotation(), 22.5f, 1e-3f);
  EXPECT_EQ(a->opacity(), 100) << "opacity stays at 100";
  // Visibility is not blended: b stays hidden until its key at 0.5 s, while its y is already
  // halfway to that key.
  EXPECT_FALSE(b->isVisible());
  EXPECT_NEAR(b->positionY(), 16 + 10, 1e-3f) << "y runs from the rest 0 to 20";
  frames(15);  // 0.5 s
  EXPECT_TRUE(b->isVisible());
  // That makes 75 frames, or 1.25 s, for a movement of 1.0 s that does not loop.
  frames(45);  // past the end: the last pose holds and the movement stops
  EXPECT_FALSE(book->isPlaying());
  EXPECT_NEAR(a->rotation(), 90.f, 1e-4f);
  // The last key has y at 0, so b is back at its rest height of 16. It says nothing of visibility,
  // so the value from 0.5 s carries over.
  EXPECT_NEAR(b->positionY(), 16, 1e-4f);
  EXPECT_TRUE(b->isVisible());
}

// A movement of no length shows its first pose instead of dividing by zero.
TEST_F(AnimTest, AMovementOfNoLengthHoldsItsFirstPose) {
  writeFile("still.json", R"({"format": 1, "armature": "still", "texture": "t.png", "bones": [{"name": "b"}],
    "movements": [{"name": "loop", "duration": 0, "loop": true, "tracks": {"b": [{"t": 0, "rotation": 30}]}},
                  {"name": "once", "duration": 0, "loop": false, "tracks": {"b": [{"t": 0, "rotation": 60}]}}]})");
  writePicture("t.png", 8, 8);
  ASSERT_TRUE(registry().registerFile("still.json"));
  Armature* still = Armature::create("still");
  stage->addChild(still);
  still->play("loop");
  frames(5);
  EXPECT_EQ(still->bone("b")->rotation(), 30.f);
  // A loop never ends by itself, even at zero length, while the movement without a loop is over
  // after its first frame.
  EXPECT_TRUE(still->isPlaying());
  still->play("once");
  frames(1);
  EXPECT_EQ(still->bone("b")->rotation(), 60.f);
  EXPECT_FALSE(still->isPlaying());
}

TEST_F(AnimTest, AMissingTextureIsLoggedOnceAndTheArmatureStillAnimates) {
  writeFile("book.json", kFlipBook);
  ASSERT_TRUE(registry().registerFile("book.json"));
  Armature* first = Armature::create("book");
  // The second armature needs the same absent picture, yet the count at the end allows a single
  // log line for both.
  Armature* second = Armature::create("book");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->contentSize(), Size(64, 32)) << "the bones keep their boxes";
  EXPECT_EQ(first->bone("a")->texture(), nullptr) << "nothing drawn";
  stage->addChild(first);
  first->play("flip");
  frames(30);
  // Half of the one-second turn to 90 degrees: the movement runs even though there is no picture
  // to draw.
  EXPECT_NEAR(first->bone("a")->rotation(), 45.f, 1e-3f);
  EXPECT_EQ(logsWith("pages.png"), 1);
}

TEST_F(AnimTest, BrokenFilesRegisterNothing) {
  struct Row {
    const char* label;
    const char* text;
    const char* reason;
  };
  // A row pairs a broken text with a piece of the message expected for it. Rows that do name an
  // armature use x, so the find() below would notice a file that was registered in part.
  const Row rows[] = {
      {"not JSON", "{\"format\": 1,", "not JSON"},
      {"another format",
       R"({"format": 2, "armature": "x", "texture": "t.png", "bones": [], "movements": []})",
       "format is not 1"},
      {"no name", R"({"format": 1, "texture": "t.png", "bones": [], "movements": []})", "no \"armature\""},
      {"bone without a name",
       R"({"format": 1, "armature": "x", "texture": "t.png", "bones": [{}], "movements": []})",
       "bone 0 has no \"name\""},
      {"track for an unknown bone",
       R"({"format": 1, "armature": "x", "texture": "t.png", "bones": [],
           "movements": [{"name": "m", "duration": 1, "loop": true, "tracks": {"ghost": []}}]})",
       "unknown bone ghost"},
      {"rotation as text",
       R"({"format": 1, "armature": "x", "texture": "t.png", "bones": [{"name": "b"}],
           "movements": [{"name": "m", "duration": 1, "loop": true, "tracks": {"b": [{"t": 0, "rotation": "90"}]}}]})",
       "rotation is not a number"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // The counts below are exact, so lines from the row before must go first.
    logs.clear();
    // One path serves every row. This works only because a failed registration is not remembered;
    // a registered path would not be read again.
    writeFile("broken.json", row.text);
    EXPECT_FALSE(registry().registerFile("broken.json"));
    EXPECT_FALSE(registry().isRegistered("broken.json"));
    EXPECT_EQ(registry().find("x"), nullptr);
    EXPECT_EQ(logsWith("animation file broken.json is broken"), 1);
    EXPECT_EQ(logsWith(row.reason), 1);
  }
  logs.clear();
  EXPECT_FALSE(registry().registerFile("absent.json"));
  // A file that is not there gets a different message from one that is there but does not parse.
  EXPECT_EQ(logsWith("animation file absent.json cannot be read"), 1);
}

TEST(PoseSampling, RestBeforeTheFirstKeyAndTheLastAfterIt) {
  PoseKey early;
  early.t = 0.5f;
  early.pose.x = 10;
  PoseKey late;
  late.t = 1.f;
  late.pose.x = 20;
  const std::vector<PoseKey> keys = {early, late};
  // Before the first key the pose is the rest pose, not a blend towards the key: x is 0 at 0.25 s,
  // although the key at 0.5 s has 10.
  EXPECT_EQ(samplePose(keys, 0.25f).x, 0.f);
  // 0.75 lies midway between the keys at 0.5 and 1.0, so x is midway between 10 and 20.
  EXPECT_EQ(samplePose(keys, 0.75f).x, 15.f);
  EXPECT_EQ(samplePose(keys, 2.f).x, 20.f);
  // With no keys at all the rest pose is returned, and its scale is 1, not 0.
  EXPECT_EQ(samplePose({}, 0.5f).scaleX, 1.f);
}

}  // namespace
}  // namespace animtest
