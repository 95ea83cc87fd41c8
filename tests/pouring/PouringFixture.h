#pragma once

#include <string>
#include <vector>

#include "../progress/GameFixture.h"
#include "../road/RoadSegment.h"
#include "engine/physics/DebugDrawRequest.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "making/FlavourCatalogue.h"
#include "making/PushBallOutlines.h"
#include "making/PushBallScene.h"
#include "making/SelectMacScene.h"
#include "shell/SceneManager.h"

// The road's state on arrival at the machine choice or the pouring step: a flavour picked,
// its ingredients, a machine, and the coin the dough step paid.
class PouringFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    chooseFlavour(0);
    g_choose_mac_num = -1;
    givePlayer(1);
  }
  static void chooseFlavour(int flavour) {
    g_waste_index = flavour;
    g_vChooseTaste = ingredientsOf(flavour);
  }
  template <typename T>
  T* layerOf() const {
    auto found = childrenOfType<T>(runningScene());
    return found.empty() ? nullptr : found[0];
  }
  PushBallScene* enterPouring(int machine) {
    g_choose_mac_num = machine;
    SingleTon<SceneManager>::getInstance()->enterPushBallScene();
    host->frames(1);
    return layerOf<PushBallScene>();
  }
  // True when the point (scene coordinates) lies in the machine's bowl or in the heap above it:
  // inside the outline with its two ends carried straight up to the top of the picture.
  static bool insideBowl(const PushBallScene* step, engine::Vec2 point) {
    const engine::Sprite* machine = step->getMachine();
    const engine::Vec2 local = machine->toLocal(point) - engine::Vec2(machine->contentSize().width / 2,
                                                                      machine->contentSize().height / 2);
    std::vector<engine::Vec2> outline = macOutlines.at(step->getMacIndex()).points;
    const float top = machine->contentSize().height / 2;
    outline.push_back(engine::Vec2(outline.back().x, top));
    outline.push_back(engine::Vec2(outline.front().x, top));
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const engine::Vec2 a = outline[i];
      const engine::Vec2 b = outline[j];
      if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
    }
    return inside;
  }
};
