/*
 * Runs particle systems on a live stage and judges them by their particle count or by the vertices
 * they send to the recording renderer. Most settings come from a property list written to the
 * resource folder and loaded again, so the reader is exercised as well. Time advances by whole
 * frames of 1/60 s, and drawnQuad costs one of them: 59 frames followed by drawnQuad make 60
 * steps. A particle is emitted in a system's first frame and moves from the second one on, which
 * the expected positions below count on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/particle/ParticleSystem.h"
#include "tests/render_nodes/NodeFixture.h"
#include "tests/render_nodes/PlistText.h"

namespace engine::test {
namespace {

// One white particle that lives long, emitted at once, with room for more keys.
PlistEntries oneParticle(PlistEntries more = {}) {
  // At 1000 a second about 16 particles are due in the first frame, but the capacity of 1 lets a
  // single one through. A duration of -1 never ends, and an end size of -1 keeps the start size.
  PlistEntries entries = {{"capacity", integer(1)},
                          {"rate", real(1000)},
                          {"duration", real(-1)},
                          {"life", real(100)},
                          {"startSize", real(4)},
                          {"endSize", real(-1)},
                          {"startColor", color(1, 1, 1, 1)},
                          {"endColor", color(1, 1, 1, 1)},
                          {"texture", string("p.png")}};
  for (auto& entry : more) {
    bool replaced = false;
    for (auto& existing : entries) {
      // A value given for an existing key takes its place, so the file never holds that key twice:
      // passing a life of 0.1 replaces the 100 above.
      if (existing.first == entry.first) existing.second = entry.second, replaced = true;
    }
    if (!replaced) entries.push_back(entry);
  }
  return entries;
}

class ParticleSystemTest : public NodeTest {
 protected:
  void SetUp() override {
    // The base creates the resource folder, so it has to run before the picture is written.
    NodeTest::SetUp();
    writePicture("p.png", 8, 8, Rgba8::White);
  }

  // A system from a file written with these entries, added to the stage at `at`.
  ParticleSystem* addSystem(const PlistEntries& entries, const Vec2& at = Vec2::Zero,
                            ParticleSpace space = ParticleSpace::Emitter) {
    // The same file is overwritten on each call. Systems made earlier are not affected, since
    // create has already read it.
    writeResource("effect.plist", plistText(entries));
    ParticleSystem* system = ParticleSystem::create("effect.plist");
    // Set explicitly because a new system starts in world space, where moving the node would leave
    // its particles behind.
    system->setParticleSpace(space);
    system->setPosition(at);
    stage->addChild(system);
    return system;
  }

  // Draws one frame and returns the vertices of the first particle quad.
  std::vector<Vertex> drawnQuad() {
    // Without this the first batch could be left over from an earlier frame.
    renderer.clear();
    frames(1);
    // An empty result means that nothing was drawn, and several tests check for just that.
    if (renderer.triangles.empty() || renderer.triangles[0].vertices.size() < 4) return {};
    return {renderer.triangles[0].vertices.begin(), renderer.triangles[0].vertices.begin() + 4};
  }

  // The mean of the corners stays put when a quad spins or grows about its middle, so positions
  // can be checked apart from size and spin. It divides by four and expects the corners from
  // drawnQuad.
  static Vec2 centre(const std::vector<Vertex>& quad) {
    Vec2 sum;
    for (const Vertex& v : quad) sum = sum + Vec2(v.x, v.y);
    return sum / 4.f;
  }
};

TEST_F(ParticleSystemTest, IsAPlainNodeByDefault) {
  ParticleSystem* system = ParticleSystem::create(ParticleConfig());
  EXPECT_EQ(system->anchor(), Vec2::Zero);
  EXPECT_EQ(system->contentSize(), Size::Zero);
  EXPECT_EQ(system->particleSpace(), ParticleSpace::World);
  EXPECT_FALSE(system->isRemoveWhenDone());
}

TEST_F(ParticleSystemTest, ASmallBurstEmitsAgesAndRemovesItself) {
  // The reference keeps the system alive after it has taken itself off the stage, so it can still
  // be asked about its state.
  RefPtr<ParticleSystem> system(addSystem({{"capacity", integer(10)},
                                           {"rate", real(20)},
                                           {"life", real(0.5)},
                                           {"duration", real(0.25)},
                                           {"texture", string("p.png")}}));
  system->setRemoveWhenDone(true);
  frames(3);
  EXPECT_GE(system->particleCount(), 1u);
  frames(12);  // 0.25 s
  EXPECT_FALSE(system->isEmitting());
  EXPECT_EQ(system->particleCount(), 5u) << "20 a second for a quarter of a second";
  // That makes 40 frames in all. The last particle is born at about 0.25 s and lives 0.5 s, so the
  // system is empty from about 0.75 s, between this check and the next.
  frames(25);  // 0.67 s: the last ones still live
  EXPECT_GT(system->particleCount(), 0u);
  EXPECT_EQ(system->parent(), stage);
  frames(10);  // 0.83 s: all gone
  EXPECT_TRUE(system->isDone());
  EXPECT_EQ(system->parent(), nullptr);
  EXPECT_FALSE(system->isRunning());
}

TEST_F(ParticleSystemTest, ADoneSystemStaysUnlessToldToGo) {
  // Emission and life are over after about 0.15 s, or 9 frames, so 30 leave plenty of room.
  ParticleSystem* system = addSystem(oneParticle({{"life", real(0.1)}, {"duration", real(0.05)}}));
  frames(30);
  EXPECT_TRUE(system->isDone());
  EXPECT_EQ(system->parent(), stage);
  EXPECT_TRUE(drawnQuad().empty());
}

struct CountCase {
  const char* label;
  PlistEntries entries;
  int frames;
  // Both bounds are included. Where rounding can shift an emission by a frame, they leave one
  // particle of room on either side.
  size_t low, high;  // particles alive afterwards
};

TEST_F(ParticleSystemTest, EmissionFollowsRateCapacityAndLife) {
  // Expected counts are rate times time, held down by life and capacity: 30 a second for 60 frames
  // gives 30, and 20 / 2 = 10 a second gives 10. At 60 a second with a life of 0.5 s births and
  // deaths balance at 30. In the last case over 16 million are due in one frame, so the limit is
  // reached at once.
  const CountCase cases[] = {
      {"rate per second",
       {{"capacity", integer(100)}, {"rate", real(30)}, {"life", real(10)}, {"duration", real(-1)}},
       60,
       29,
       31},
      {"missing rate is capacity / life",
       {{"capacity", integer(20)}, {"life", real(2)}, {"duration", real(-1)}},
       60,
       9,
       11},
      {"never more than the capacity",
       {{"capacity", integer(5)}, {"rate", real(1000)}, {"life", real(10)}, {"duration", real(-1)}},
       10,
       5,
       5},
      {"steady state of rate x life",
       {{"capacity", integer(100)}, {"rate", real(60)}, {"life", real(0.5)}, {"duration", real(-1)}},
       120,
       29,
       31},
      {"a life of 0 emits nothing",
       {{"capacity", integer(10)}, {"rate", real(60)}, {"life", real(0)}, {"duration", real(-1)}},
       30,
       0,
       0},
      {"a duration of 0 emits nothing",
       {{"capacity", integer(10)}, {"rate", real(60)}, {"life", real(1)}},
       30,
       0,
       0},
      {"a huge capacity is cut",
       {{"capacity", integer(1000000000)}, {"rate", real(1e9)}, {"life", real(1)}, {"duration", real(-1)}},
       1,
       kMostParticles,
       kMostParticles},
  };
  for (const CountCase& c : cases) {
    ParticleSystem* system = addSystem(c.entries);
    frames(c.frames);
    EXPECT_GE(system->particleCount(), c.low) << c.label;
    EXPECT_LE(system->particleCount(), c.high) << c.label;
    // Take it away so that later cases do not go on stepping this system too.
    system->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, DurationCountsOnlyWhileRunningAndCanBeOverridden) {
  RefPtr<ParticleSystem> system(
      addSystem(oneParticle({{"duration", real(0.5)}, {"capacity", integer(100)}, {"rate", real(60)}})));
  frames(15);
  // The reference above keeps the system alive while it has no parent. The 60 frames that follow
  // would use up its half second twice over if they counted.
  system->removeFromParent(false);
  frames(60);
  stage->addChild(system.get());
  frames(14);
  EXPECT_TRUE(system->isEmitting()) << "29 frames of 30 have run";
  frames(1);
  EXPECT_FALSE(system->isEmitting());

  ParticleSystem* forever = addSystem(oneParticle({{"duration", real(0.5)}}));
  // The file's half second would end after 30 frames; the 120 run below show that the new value
  // wins.
  forever->setDuration(-1);
  EXPECT_EQ(forever->duration(), -1);
  frames(120);
  EXPECT_TRUE(forever->isEmitting());
}

TEST_F(ParticleSystemTest, KeepsItsParticlesWhenMovedBetweenParents) {
  RefPtr<ParticleSystem> system(addSystem(oneParticle({{"capacity", integer(100)}, {"rate", real(60)}})));
  frames(10);
  // Both ways of leaving a parent must keep the particles. With 60 a second, a life of 100 s and
  // some 30 frames on stage in all, neither capacity nor age interferes, so the count stands still
  // or grows.
  for (bool cleanup : {false, true}) {
    const size_t before = system->particleCount();
    system->removeFromParent(cleanup);
    frames(10);
    EXPECT_EQ(system->particleCount(), before) << "frozen off stage";
    Node* other = Node::create();
    stage->addChild(other);
    other->addChild(system.get());
    frames(10);
    EXPECT_GT(system->particleCount(), before) << "resumed, cleanup " << cleanup;
    system->removeFromParent();
    other->removeFromParent();
    stage->addChild(system.get());
  }
}

TEST_F(ParticleSystemTest, HiddenSystemsKeepRunningButDrawNothing) {
  ParticleSystem* system = addSystem(oneParticle({{"capacity", integer(100)}, {"rate", real(60)}}));
  system->setVisible(false);
  frames(10);
  // About 10 are due after 10 frames; one is allowed for rounding.
  EXPECT_GE(system->particleCount(), 9u);
  EXPECT_TRUE(drawnQuad().empty());
}

TEST_F(ParticleSystemTest, GravityModeMovesAlongTheAngleAndFalls) {
  // Emitted in the first frame, then moved 60 times by 1/60 s.
  ParticleSystem* system = addSystem(oneParticle({{"speed", real(60)}, {"angle", real(90)}}), Vec2(100, 200));
  EXPECT_TRUE(centre(drawnQuad()).nearlyEquals(Vec2(100, 200), 1e-3f));
  frames(59);
  EXPECT_TRUE(centre(drawnQuad()).nearlyEquals(Vec2(100, 260), 1e-2f)) << "90 degrees is up";
  system->removeFromParent();

  // Without a speed only gravity acts: 120 / 2 x 1 s squared = 60 points down. Speed grows by 2
  // points a second per frame, so summing 60 steps gives 59 or 61 depending on which is updated
  // first, hence the tolerance of 2.
  addSystem(oneParticle({{"gravityY", real(-120)}}));
  frames(60);
  EXPECT_NEAR(centre(drawnQuad()).y, -60, 2) << "half g t squared";
}

TEST_F(ParticleSystemTest, RadialAndTangentialAccelerationsTurnAroundTheEmissionPoint) {
  // No angle is given, so the particle flies along +x and gets to about 60 in a second.
  ParticleSystem* plain = addSystem(oneParticle({{"speed", real(60)}}));
  frames(60);
  const Vec2 straight = centre(drawnQuad());
  // Gone before the next system is added, as drawnQuad looks at the first batch only.
  plain->removeFromParent();

  ParticleSystem* outward = addSystem(oneParticle({{"speed", real(60)}, {"radialAccel", real(60)}}));
  frames(60);
  // The outward push adds about 60 / 2 x 1 s squared = 30 points, well over the 20 asked for.
  EXPECT_GT(centre(drawnQuad()).x, straight.x + 20);
  outward->removeFromParent();

  addSystem(oneParticle({{"speed", real(60)}, {"tangentialAccel", real(60)}}));
  frames(60);
  // For a particle heading along +x, a counter-clockwise push points to +y.
  EXPECT_GT(centre(drawnQuad()).y, 10) << "counter-clockwise";
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheEmissionPoint) {
  ParticleSystem* system = addSystem(oneParticle({{"mode", string("radius")},
                                                  {"angle", real(90)},
                                                  {"startRadius", real(10)},
                                                  {"endRadius", real(-1)},
                                                  {"orbitSpeed", real(90)}}),
                                     Vec2(50, 50));
  // The angle of 90 places it 10 points straight above the centre. An end radius of -1 keeps that
  // distance, so only the orbit moves it: another 90 degrees in 60 steps leads to the left side.
  EXPECT_TRUE(centre(drawnQuad()).nearlyEquals(Vec2(50, 60), 1e-3f));
  frames(59);
  EXPECT_TRUE(centre(drawnQuad()).nearlyEquals(Vec2(40, 50), 1e-2f)) << "a quarter turn in a second";
  system->removeFromParent();

  addSystem(oneParticle(
      {{"mode", string("radius")}, {"startRadius", real(0)}, {"endRadius", real(100)}, {"life", real(2)}}));
  frames(60);
  EXPECT_TRUE(centre(drawnQuad()).nearlyEquals(Vec2(50, 0), 0.1f)) << "halfway out after half the life";
}

TEST_F(ParticleSystemTest, EmitterSpaceCarriesParticlesWorldSpaceLeavesThem) {
  for (ParticleSpace space : {ParticleSpace::Emitter, ParticleSpace::World, ParticleSpace::Parent}) {
    Node* holder = Node::create();
    stage->addChild(holder);
    // Built by hand because the system hangs under a holder, which lets its own move and its
    // parent's be told apart.
    writeResource("effect.plist", plistText(oneParticle({{"speed", real(60)}})));
    ParticleSystem* system = ParticleSystem::create("effect.plist");
    system->setParticleSpace(space);
    system->setPosition(100, 200);
    holder->addChild(system);
    frames(60);
    system->setPosition(150, 250);
    holder->setPosition(0, 100);
    const Vec2 at = centre(drawnQuad());
    // The particle has flown 60 points along +x. In emitter space it follows both moves: 150 + 60
    // and 250 + 100. In world space it stays on its first path: 100 + 60 and 200. In parent space
    // it follows the holder only: 160 and 200 + 100.
    const Vec2 expected = space == ParticleSpace::Emitter ? Vec2(210, 350)
                          : space == ParticleSpace::World ? Vec2(160, 200)
                                                          : Vec2(160, 300);
    EXPECT_TRUE(at.nearlyEquals(expected, 0.05f)) << static_cast<int>(space) << ": " << at.x << ", " << at.y;
    holder->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, EmitterSpaceTurnsAndScalesWithTheSystem) {
  ParticleSystem* system = addSystem(oneParticle({{"speed", real(60)}}), Vec2(100, 100));
  frames(60);
  system->setRotation(90);  // clockwise: +x becomes -y
  system->setScale(2);
  const std::vector<Vertex> quad = drawnQuad();
  // The particle sits at (60, 0) in the system, which doubles to (120, 0) and turns to (0, -120);
  // added to (100, 100) that is (100, -20).
  EXPECT_TRUE(centre(quad).nearlyEquals(Vec2(100, -20), 0.1f));
  EXPECT_NEAR(std::fabs(quad[1].y - quad[0].y), 8, 1e-3) << "4 points wide, doubled and turned";
}

TEST_F(ParticleSystemTest, ColourSizeAndSpinChangeOverTheLife) {
  ParticleSystem* system = addSystem(oneParticle({{"life", real(1)},
                                                  {"startColor", color(1, 0.5, 0, 0.5)},
                                                  {"endColor", color(0, 0.5, 1, 1)},
                                                  {"startSize", real(10)},
                                                  {"endSize", real(30)},
                                                  {"startSpin", real(0)},
                                                  {"endSpin", real(180)}}));
  std::vector<Vertex> quad = drawnQuad();
  // Start colour times its alpha of 0.5: 1 gives 0.5 or 128, 0.5 gives 0.25 or 64.
  EXPECT_EQ(quad[0].color, Rgba8(128, 64, 0, 128)) << "premultiplied";
  EXPECT_NEAR(quad[1].x - quad[0].x, 10, 1e-3);
  frames(29);
  quad = drawnQuad();  // half the life
  // Halfway, each colour channel is 0.5 and alpha is 0.75. Colours are mixed first and multiplied
  // after: 0.5 x 0.75 = 0.375 or 96, and alpha 191.
  EXPECT_EQ(quad[0].color, Rgba8(96, 96, 96, 191));
  // Size 20, turned 90 degrees clockwise: the bottom-left corner is now at the top left.
  EXPECT_NEAR(quad[0].x, -10, 0.05);
  EXPECT_NEAR(quad[0].y, 10, 0.05);

  system->setOpacity(0);
  // The quad is still sent at opacity 0, which indexing the first vertex relies on. Being
  // premultiplied, its colour channels drop to 0 along with alpha.
  EXPECT_EQ(drawnQuad()[0].color, Rgba8(0, 0, 0, 0)) << "the system's opacity multiplies";
}

TEST_F(ParticleSystemTest, DrawsTheFilesTextureWithItsBlend) {
  ParticleSystem* system =
      addSystem(oneParticle({{"blendSource", integer(1)}, {"blendDestination", integer(1)}}));
  system->setColor(Rgb8(255, 0, 0));
  // Called only to leave exactly one frame in the recording; the returned vertices are not needed.
  drawnQuad();
  ASSERT_EQ(renderer.triangles.size(), 1u);
  const RecordingRenderer::Triangles& drawn = renderer.triangles[0];
  EXPECT_EQ(drawn.texture, system->texture());
  EXPECT_EQ(system->texture()->pixelWidth(), 8);
  EXPECT_EQ(drawn.blend, BlendMode(gl::ONE, gl::ONE));
  // Two triangles share the edge from corner 1 to corner 2. Corner 0 is bottom left and 1 bottom
  // right, 2 and 3 lie above them.
  EXPECT_EQ(drawn.indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(drawn.vertices[0].color, Rgba8(255, 0, 0, 255));
  EXPECT_EQ(drawn.vertices[0].u, 0.f);
  EXPECT_EQ(drawn.vertices[0].v, 1.f) << "bottom-left shows the picture's bottom row";
}

TEST_F(ParticleSystemTest, FindsATextureNextToTheFileAndFallsBackToThePlaceholder) {
  writePicture("effects/dot.png", 4, 4, Rgba8::White);
  writeResource("effects/beside.plist", plistText(oneParticle({{"texture", string("dot.png")}})));
  ParticleSystem* beside = ParticleSystem::create("effects/beside.plist");
  // A width of 4 proves that the picture beside the file was found, as p.png is 8 wide.
  EXPECT_EQ(beside->texture()->pixelWidth(), 4);

  writeResource("effects/lost.plist", plistText(oneParticle({{"texture", string("nowhere.png")}})));
  ParticleSystem* lost = ParticleSystem::create("effects/lost.plist");
  ASSERT_NE(lost->texture(), nullptr);
  EXPECT_TRUE(lost->texture()->isPlaceholder());
  stage->addChild(lost);
  frames(2);
  EXPECT_EQ(lost->particleCount(), 1u) << "emits, but invisibly";
  EXPECT_TRUE(drawnQuad().empty());
}

TEST_F(ParticleSystemTest, ABrokenOrMissingFileGivesAnEmptySystemThatIsDoneAtOnce) {
  writeResource("broken.plist", "<plist><dict><key>rate</key>");
  for (const char* path : {"broken.plist", "missing.plist"}) {
    // Cleared for each path, so the count of 1 below belongs to this load alone.
    logLines.clear();
    RefPtr<ParticleSystem> system(ParticleSystem::create(path));
    ASSERT_TRUE(system) << path;
    EXPECT_EQ(logsAt(LogLevel::Error, std::string("cannot load particle file: ") + path), 1u) << path;
    // Checked before any frame has run: the system has nothing to emit from the start.
    EXPECT_TRUE(system->isDone()) << path;
    system->setRemoveWhenDone(true);
    stage->addChild(system.get());
    frames(1);
    EXPECT_EQ(system->particleCount(), 0u) << path;
    EXPECT_EQ(system->parent(), nullptr) << path;
  }
  // Nothing has cleared the recording since the set-up, so this covers the frames of both paths.
  EXPECT_TRUE(renderer.triangles.empty());
}

}  // namespace
}  // namespace engine::test
