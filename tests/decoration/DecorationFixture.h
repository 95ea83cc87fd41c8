#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "../progress/GameFixture.h"
#include "decoration/DecorationLayer.h"
#include "decoration/DecorationScene.h"
#include "decoration/DecorationShared.h"
#include "engine/render/menu/MenuItem.h"
#include "making/FlavourCatalogue.h"
#include "progress/CoinWallet.h"
#include "shell/SceneManager.h"
#include "widgets/FillMaterialModel.h"
#include "widgets/UnitScrollView.h"

// The decoration screen entered as the bubble step enters it, with flavour 0 chosen, at rest
// once its category buttons have slid in.
class DecorationFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    chooseFlavour();
  }
  static void chooseFlavour() {
    g_waste_index = 0;
    g_vChooseTaste = {"apple"};
  }
  DecorationLayer* enter() {
    SingleTon<SceneManager>::getInstance()->enterDecScene();
    host->frames(1);
    layer = layerOf(runningScene());
    host->wait(2.2);
    return layer;
  }
  static DecorationLayer* layerOf(engine::Node* scene) {
    for (engine::Node* child : scene->children())
      if (auto* found = dynamic_cast<DecorationLayer*>(child)) return found;
    return nullptr;
  }
  void openCategory(int category) {
    tapNode(layer->getTypeButtons().at(category));
    host->wait(0.8);
  }
  engine::MenuItem* itemOf(int index) const { return layer->getStrip()->getItems().at(index); }
  // Scrolls the strip so that the item is the first one seen, then taps it.
  void tapItem(int index) {
    const float step = layer->getStrip()->getStep();
    layer->getStrip()->getScrollView()->setContentOffset(engine::Vec2(-step * index, 0), false);
    tapNode(itemOf(index));
  }
  std::vector<FillMaterialModel*> stickers() const {
    return childrenOfType<FillMaterialModel>(layer->getDecorations());
  }
  // The run's warnings and errors, for a failure message.
  std::string problems() const {
    std::string text;
    for (const auto& line : host->log())
      if (line.level >= engine::LogLevel::Warn) text += line.text + "\n";
    return text;
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string coinText() const { return layer->getCoinLabel()->getString(); }

  DecorationLayer* layer = nullptr;
};
