#include <cmath>
#include <vector>

#include "../progress/GameFixture.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Sprite.h"
#include "making/MakeBatterTables.h"

namespace {

using engine::Vec2;

using GlassLandingTest = GameFixture;

// Whether the point lies inside the closed outline (even-odd rule).
bool insideOutline(Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = verts.size() - 1; i < verts.size(); j = i++) {
    const Vec2 a = verts[i], b = verts[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float distanceToOutline(Vec2 p) {
  float nearest = 1e9f;
  for (size_t i = 0, j = verts.size() - 1; i < verts.size(); j = i++) {
    const Vec2 a = verts[j], b = verts[i];
    const Vec2 ab = b - a;
    const float t = std::fmax(0.f, std::fmin(1.f, (p - a).dot(ab) / ab.lengthSquared()));
    nearest = std::fmin(nearest, p.distance(a + ab * t));
  }
  return nearest;
}

// Balls given their bodies at the glass's landing points, as the dough step gives them on
// landing, fall and come to rest inside the glass, on the real glass picture and body. The
// outline is closed across the mouth, so a ball that started above it would sit on the lid.
TEST_F(GlassLandingTest, BallsDroppedAtBothEndsOfTheLandingRangeRestInsideTheGlass) {
  const std::vector<std::vector<float>> drops = {{90}, {139}, {90, 139, 90, 139, 115}};
  for (const std::vector<float>& xs : drops) {
    SCOPED_TRACE(xs.size() == 1 ? xs.front() : -1);
    engine::Scene* scene = engine::physics::createSceneWithPhysics();
    engine::physics::physicsWorld(scene)->setGravity(Vec2(0, -1000));
    engine::Sprite* glass = engine::Sprite::create("images/select/glass_bottle0.png");
    ASSERT_EQ(glass->contentSize(), engine::Size(260, 340));
    glass->setAnchor(Vec2(0, 0));
    glass->setPosition(Vec2(0, 531));
    engine::physics::setPhysicsBody(
        glass, engine::physics::PhysicsBody::createEdgePolygon(verts.data(), static_cast<int>(verts.size()),
                                                               kBatterMaterial, 1.0f));
    scene->addChild(glass, 20);
    engine::Director::getInstance()->replaceScene(scene);
    host->frames(2);

    std::vector<engine::Sprite*> balls;
    for (float x : xs) {
      engine::Sprite* ball = engine::Sprite::create("images/select/one_apple.png");
      ASSERT_EQ(ball->contentSize(), engine::Size(60, 60));
      ball->setPosition(glass->toWorld(Vec2(x, 312)));
      scene->addChild(ball, 1);
      auto* body =
          engine::physics::PhysicsBody::createCircle(ball->contentSize().width / 2 - 5, kBatterMaterial);
      body->getShape(0)->setMass(100);
      engine::physics::setPhysicsBody(ball, body);
      balls.push_back(ball);
      host->wait(1.0);  // the next ball lands a flight later
    }
    host->wait(3.0);
    for (size_t i = 0; i < balls.size(); ++i) {
      SCOPED_TRACE(i);
      const Vec2 centre = glass->toLocal(balls[i]->position()) - Vec2(130, 170);
      EXPECT_TRUE(insideOutline(centre)) << centre.x << "," << centre.y;
      EXPECT_GE(distanceToOutline(centre), 25 - 2.f) << centre.x << "," << centre.y;
      EXPECT_LT(centre.y, 120) << "resting in the neck or on the mouth";
      EXPECT_LT(engine::physics::physicsBody(balls[i])->getVelocity().length(), 5.f);
    }
  }
}

}  // namespace
