#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../shell/DialogProbe.h"
#include "decoration/FavLayer.h"
#include "decoration/Keepsakes.h"
#include "engine/core/Object.h"
#include "engine/host/TestHost.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "shell/BaseLayer.h"
#include "shell/BaseScene.h"
#include "shell/GameApplication.h"
#include "shell/SceneManager.h"

// The real game booted headless past its splash. `options()` says whether pictures are drawn
// and whether the Java side (and with it the shared storage <storage>/shared) is there.
class KeepsakeFixture : public ::testing::Test {
 protected:
  virtual engine::test::TestOptions options() const {
    engine::test::TestOptions drawn;
    drawn.graphics = true;
    return drawn;
  }

  void SetUp() override {
    host = std::make_unique<engine::test::Host>(options());
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    host->wait(2.05);
  }
  void TearDown() override {
    keepsakes = Keepsakes();  // its pictures go while the engine is still there
    host.reset();
  }

  static engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
  std::string shared() const { return host->storage() + "shared"; }
  std::string favDir() const { return shared() + "/Tamsel/fav"; }
  std::string thumbnailDir() const { return favDir() + "/thumbnail"; }

  // A screen like the last one pushed over home: a filled background layer, a content layer
  // with a square in it, and a button with the keepsake actions, which sits in the content
  // layer (not in the UI layer). The keepsakes draw both layers.
  void pushScreen() {
    engine::Scene* scene = engine::createObject<BaseScene>();
    screen = engine::createObject<BaseLayer>();
    scene->addChild(screen, 0);
    engine::ColorLayer* fill = engine::ColorLayer::create(engine::Rgba8{200, 40, 40, 255});
    screen->addToBackGroundLayer(fill, 0);
    engine::ColorLayer* square = engine::ColorLayer::create(engine::Rgba8{40, 40, 200, 255}, 100, 100);
    square->setPosition(270, 430);
    screen->addToContentLayer(square, 0);
    button = engine::ui::Button::create("images/shop_fav/btn_delete@2x.png");
    button->setTag(1);
    screen->addToContentLayer(button, 1);
    SingleTon<SceneManager>::getInstance()->showScene(scene);
    host->frames(2);
    Keepsakes::Setup setup;
    setup.screen = screen;
    setup.captured = {screen->backGroundLayer(), screen->contentLayer()};
    setup.uiLayer = screen->uiLayer();
    setup.notice = screen;
    setup.layerHeight = screen->contentSize().height;
    keepsakes.build(setup);
  }
  std::vector<Dialog*> notices() const { return dialogsOf(screen->uiLayer()); }
  std::string noticeText() const {
    auto found = notices();
    return found.size() == 1 ? found[0]->getContentLable()->text()
                             : std::to_string(found.size()) + " notices";
  }

  // Enters the gallery through its enter operation and lets it settle.
  FavLayer* enterGallery() {
    SingleTon<SceneManager>::getInstance()->enterFavScene();
    host->frames(2);
    gallery = nullptr;
    for (engine::Node* child : runningScene()->children())
      if (auto* found = dynamic_cast<FavLayer*>(child)) gallery = found;
    host->wait(0.5);
    return gallery;
  }

  int countSounds(const std::string& path) const {
    int n = 0;
    for (const auto& record : host->sounds()) n += record.operation == "playEffect" && record.path == path;
    return n;
  }
  bool errorLogged() const {
    for (const auto& line : host->log())
      if (line.level >= engine::LogLevel::Error) return true;
    return false;
  }

  std::unique_ptr<engine::test::Host> host;
  BaseLayer* screen = nullptr;           // not owned: in the pushed scene
  engine::ui::Button* button = nullptr;  // not owned: in the screen's content layer
  FavLayer* gallery = nullptr;           // not owned: in the gallery's scene
  Keepsakes keepsakes;
};
