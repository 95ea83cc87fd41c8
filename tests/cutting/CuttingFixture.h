#pragma once

#include <string>
#include <vector>

#include "../progress/GameFixture.h"
#include "engine/scene/Layer.h"
#include "making/CutScene.h"
#include "making/FlavourCatalogue.h"
#include "shell/SceneManager.h"
#include "widgets/FruitSprite.h"
#include "widgets/KnifeSprite.h"

// The real game booted headless, with helpers to reach the cutting screen as the flavour
// choice would and to touch in design points.
class CuttingFixture : public GameFixture {
 protected:
  void TearDown() override {
    FruitSprite::lockDrag = true;
    GameFixture::TearDown();
  }
  // Picks the flavour as the flavour choice does, enters the cutting step and lets the
  // chooser open and the first fruit slide in.
  CutScene* enterCutting(int flavour) {
    g_waste_index = flavour;
    g_vChooseTaste = ingredientsOf(flavour);
    return enterWith(g_vChooseTaste);
  }
  CutScene* enterWith(const std::vector<std::string>& names) {
    g_vChooseTaste = names;
    SingleTon<SceneManager>::getInstance()->enterCutFruit();
    host->wait(1.2);
    return cutScene();
  }
  static CutScene* cutScene() {
    for (engine::Node* child : runningScene()->children())
      if (auto* layer = dynamic_cast<CutScene*>(child)) return layer;
    return nullptr;
  }
  // A plain scene with one layer at the world origin, for the widgets alone.
  engine::Layer* emptyStage() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Director::getInstance()->replaceScene(scene);
    host->frames(2);
    return layer;
  }
  void pickTool(const char* button) {
    ASSERT_TRUE(static_cast<bool>(host->tapNode(button))) << button;
    host->wait(1.2);
  }
  // Lays the waiting fruit on the cutting place and lets the knife reach the first cut.
  void layFruit(CutScene* layer) {
    FruitSprite* fruit = layer->getWaitingFruit();
    ASSERT_NE(fruit, nullptr);
    host->dragNode(fruit->name(), 347, 430, 0.5);
    host->wait(0.3);
  }
  // One knife stroke along the current cut, `fraction` of its length.
  void stroke(KnifeSprite* knife, float fraction) {
    const engine::Vec2 from = knife->position() + engine::Vec2(40, -10);
    const engine::Vec2 to = from + (knife->getEndVec() - knife->homePosition) * fraction;
    host->drag(from.x, from.y, to.x, to.y, 0.3);
  }
  // Cuts the fruit that lies on the cutting place until it is finished.
  void cutAll(CutScene* layer) {
    engine::RefPtr<FruitSprite> fruit(layer->getWaitingFruit());
    ASSERT_TRUE(fruit);
    for (int guard = 0; guard < 8 && !fruit->isFinished(); ++guard) {
      stroke(layer->getCurrentKnife(), 1.0f);
      host->wait(0.4);
    }
    EXPECT_TRUE(fruit->isFinished());
  }
};
