#pragma once

#include <string>

#include "../decoration/DecorationFixture.h"
#include "../road/RoadSegment.h"
#include "decoration/EatLayer.h"
#include "decoration/EatScene.h"
#include "engine/scene/Texture.h"

// The last screen pushed over a decoration screen, as the decoration's next button pushes it,
// with flavour 0 unless a test chooses another. A test that needs pixels or the Java side
// says so in `options`.
class EatFixture : public DecorationFixture {
 protected:
  virtual engine::test::TestOptions options() const { return {}; }

  void SetUp() override {
    host = std::make_unique<engine::test::Host>(options());
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    host->wait(2.05);
    TaskItemController::getInstance()->reload();
    chooseFlavour();
    g_lid_index = -1;
  }
  void TearDown() override {
    host.reset();
    g_waste_index = -1;
    g_vChooseTaste.clear();
    g_lid_index = -1;
  }
  void chooseFlavourIndex(int flavour) {
    g_waste_index = flavour;
    g_vChooseTaste = ingredientsOf(flavour);
  }
  // The decoration screen at rest, then the last screen over it, its tip slid in.
  EatLayer* enterEat(double settle = 1.6) {
    enter();
    return pushEat(settle);
  }
  EatLayer* pushEat(double settle = 1.6) {
    SingleTon<SceneManager>::getInstance()->enterEatScene();
    host->frames(1);
    eat = eatLayerOf(runningScene());
    host->wait(settle);
    return eat;
  }
  static EatLayer* eatLayerOf(engine::Node* scene) {
    for (engine::Node* child : scene->children())
      if (auto* found = dynamic_cast<EatLayer*>(child)) return found;
    return nullptr;
  }
  static std::string picturePath(const engine::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->path() : "";
  }
  static bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
  std::vector<Dialog*> eatDialogs() const { return dialogsOf(eat->uiLayer()); }
  std::string dialogText(size_t i = 0) const {
    auto found = eatDialogs();
    return i < found.size() ? found[i]->getContentLable()->text() : std::string();
  }

  EatLayer* eat = nullptr;
};
