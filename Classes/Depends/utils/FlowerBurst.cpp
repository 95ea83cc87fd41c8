/*
 * Creates a short-lived particle effect at a random design position, converts that position for
 * the current screen and hands the effect to the parent.
 */
#include "Depends/utils/FlowerBurst.h"

#include <cstdlib>

#include "engine/render/particle/ParticleSystem.h"
#include "shell/AdapterScreen.h"

using namespace engine;

void addFlowerBurst(Node* parent, int z) {
  const int x = std::rand() % 500 + 100;
  const int y = std::rand() % 800 + 100;
  ParticleSystem* burst = ParticleSystem::create("particle/Flow.plist");
  // When the effect cannot be created the burst is skipped and the parent stays unchanged.
  if (!burst) return;
  burst->setParticleSpace(ParticleSpace::Emitter);
  burst->setVisible(true);
  burst->setDuration(0.5f);
  burst->setRemoveWhenDone(true);
  burst->setPosition(
      AdapterScreen::getInstance()->getExactPostion(Vec2(static_cast<float>(x), static_cast<float>(y))));
  parent->addChild(burst, z);
}
