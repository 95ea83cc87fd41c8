#pragma once

#include <string>

#include "../progress/GameFixture.h"
#include "engine/runtime/Director.h"
#include "making/FlavourCatalogue.h"
#include "making/MakeScene.h"
#include "shell/SceneManager.h"

// The real game on the cooking step, entered as the fruit cutting enters it, with the
// selection the flavour choice would have left.
class CookingFixture : public GameFixture {
 protected:

  void SetUp() override {
    GameFixture::SetUp();
    // The switch is device-wide and outlives a test's game.
    engine::Device::setAccelerometerEnabled(false);
  }
  void enter(int flavour) { enterWith(flavour, ingredientsOf(flavour)); }
  void enterWith(int flavour, const std::vector<std::string>& names) {
    g_waste_index = flavour;
    g_vChooseTaste = names;
    SingleTon<SceneManager>::getInstance()->enterMakeScene();
    host->frames(1);
    layer = nullptr;
    for (engine::Node* child : runningScene()->children())
      if (auto* found = dynamic_cast<MakeScene*>(child)) layer = found;
    ASSERT_NE(layer, nullptr);
  }
  void TearDown() override {
    g_waste_index = -1;
    g_vChooseTaste.clear();
    GameFixture::TearDown();
  }
  engine::Node* content() const { return layer->contentLayer(); }
  engine::Node* tool(int tag) const { return content()->childByTag(tag); }
  engine::Node* inPot(int tag) const { return layer->pot()->childByTag(tag); }

  // Drags from the tool's place straight down-left or down-right into the pot, as a player would.
  void dragInto(engine::Vec2 from, engine::Vec2 to) { host->drag(from.x, from.y, to.x, to.y, 0.5); }
  void dragPlate() { dragInto({100, 675}, {250, 425}); }
  void dragSugarOrRiceSyrup() { dragInto({575, 725}, {325, 425}); }
  void dragGumOrChicleBase() { dragInto({320, 725}, {320, 425}); }
  void dragWater() { dragInto({85, 710}, {285, 410}); }
  // The gum and the water wait 2 s in the pot before a tilt can pour them.
  void pourGumByTilt() {
    host->wait(2.2);
    host->tilt(-0.5, 0, -1);
    host->wait(0.3);
    host->tilt(0, 0, -1);
  }
  void pourWaterByTilt() {
    host->wait(2.2);
    host->tilt(0.6, 0, -1);
    host->wait(0.3);
    host->tilt(0, 0, -1);
  }
  // From the settled screen of a one-fruit flavour to the switch waiting for its first press.
  void pourEverything() {
    host->wait(1.5);
    dragPlate();
    host->wait(1.2);
    dragSugarOrRiceSyrup();
    dragGumOrChicleBase();
    pourGumByTilt();
    host->wait(3.5);
    dragGumOrChicleBase();
    dragSugarOrRiceSyrup();
    host->wait(1.5);
    dragWater();
    pourWaterByTilt();
    host->wait(3.5);
  }
  static constexpr engine::Vec2 kSwitch{316, 248};
  void pressSwitch() { host->tap(kSwitch.x, kSwitch.y); }
  int countRecords(const std::string& operation, const std::string& path = "") const {
    int n = 0;
    for (const auto& record : host->sounds())
      n += record.operation == operation && (path.empty() || record.path == path);
    return n;
  }

  MakeScene* layer = nullptr;
};
