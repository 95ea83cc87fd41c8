#include <cmath>
#include <vector>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using namespace engine;
using namespace engine::physics;

// The dough glass: a closed outline about the centre of a 260 x 340 picture anchored at (0, 0).
const Vec2 kGlassOutline[] = {
    {-89.4f, 145.2f},  {-93.1f, 145.8f},  {-75, 114},       {-72.3f, 101.5f},  {-79.8f, 86.3f},
    {-93.2f, 72},      {-114.6f, 43.8f},  {-125.3f, 4.7f},  {-127.4f, -16.8f}, {-120.5f, -50.6f},
    {-107.7f, -67.3f}, {-100.1f, -74.5f}, {-86, -53},       {-67, -52},        {-47.5f, -48.8f},
    {-37.5f, -49.9f},  {-29.6f, -30.1f},  {-28.5f, -15.6f}, {-14.6f, -10.3f},  {2, -25.5f},
    {7.9f, -48.1f},    {20.7f, -26.9f},   {31.3f, -21.1f},  {42.7f, -19},      {55.1f, -24.9f},
    {65.5f, -39.4f},   {84.2f, -45.3f},   {99.8f, -55.3f},  {112.9f, -48.2f},  {119, -40.9f},
    {123.1f, -14.7f},  {122.5f, 14.4f},   {113.8f, 43.8f},  {95.8f, 66.2f},    {78.5f, 86.9f},
    {73.6f, 110.8f},   {81.5f, 130.4f},   {86.3f, 139},     {88.7f, 142.7f},   {-91.8f, 145.8f},
};
constexpr int kGlassPoints = sizeof(kGlassOutline) / sizeof(kGlassOutline[0]);

bool insideOutline(const Vec2& p) {
  bool inside = false;
  for (int i = 0, j = kGlassPoints - 1; i < kGlassPoints; j = i++) {
    const Vec2& a = kGlassOutline[i];
    const Vec2& b = kGlassOutline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

class CupTest : public PhysicsTest {
 protected:
  Node* addGlass() {
    Node* glass = addNode(Vec2(200, 300), Size(260, 340), Vec2(0, 0));
    setPhysicsBody(glass,
                   PhysicsBody::createEdgePolygon(kGlassOutline, kGlassPoints, PhysicsMaterial(), 1.f));
    return glass;
  }
  // The ball's centre relative to the glass's body origin.
  static Vec2 inGlass(const Node* glass, const Node* ball) {
    return glass->toLocal(worldCentre(ball)) - Vec2(130, 170);
  }
};

// Balls land just under the edge that closes the mouth, at either end of the landing range.
TEST_F(CupTest, ABallLandingUnderTheMouthComesToRestInside) {
  for (float landingX : {90.f, 139.f}) {
    SCOPED_TRACE(landingX);
    SetUp();
    world->setGravity(Vec2(0, -1000));
    Node* glass = addGlass();
    Node* ball = addBall(glass->toWorld(Vec2(landingX, 312)), 25);
    frames(240);
    const Vec2 rest = inGlass(glass, ball);
    EXPECT_TRUE(insideOutline(rest)) << rest.x << ", " << rest.y;
    EXPECT_LT(rest.y, 100.f) << "it fell to the bottom";
    EXPECT_LT(physicsBody(ball)->getVelocity().length(), 5.f) << "at rest";
    TearDown();
  }
}

// Eight balls made at one point separate without NaN and all stay in the glass.
TEST_F(CupTest, EightBallsAtOnePointSeparate) {
  world->setGravity(Vec2(0, -1000));
  Node* glass = addGlass();
  std::vector<Node*> balls;
  for (int i = 0; i < 8; ++i) balls.push_back(addBall(glass->toWorld(Vec2(130, 170)), 25));
  frames(120);
  for (size_t i = 0; i < balls.size(); ++i) {
    const Vec2 p = inGlass(glass, balls[i]);
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << i;
    EXPECT_TRUE(insideOutline(p)) << i << ": " << p.x << ", " << p.y;
    for (size_t j = 0; j < i; ++j) EXPECT_GT(p.distance(inGlass(glass, balls[j])), 30.f) << i << " and " << j;
  }
}

}  // namespace
}  // namespace physicstest
