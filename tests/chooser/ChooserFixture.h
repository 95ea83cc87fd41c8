#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "../progress/GameFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetSearch.h"
#include "minigames/ChooseMiniGame.h"
#include "minigames/GameResult.h"
#include "minigames/ShotGameScene.h"
#include "shell/HomeScene.h"
#include "shell/SceneManager.h"

// The real game on its home screen, with no mini-game win pending.
class ChooserFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    g_game_success = -1;
  }
  void TearDown() override {
    g_game_success = -1;
    GameFixture::TearDown();
  }

  static engine::Director* director() { return engine::Director::getInstance(); }
  template <typename T>
  static T* layerOf() {
    engine::Scene* scene = runningScene();
    if (!scene) return nullptr;
    auto found = childrenOfType<T>(scene);
    return found.empty() ? nullptr : found.front();
  }
  // The chooser pushed over home as the last screen does, its games flown in and its layout on.
  ChooseMiniGame* enterChooser(bool waitForIntro = true) {
    SingleTon<SceneManager>::getInstance()->enterChooseGame();
    host->frames(1);
    ChooseMiniGame* chooser = layerOf<ChooseMiniGame>();
    if (chooser && waitForIntro) host->wait(2.6);
    return chooser;
  }
  static engine::ui::Button* gameButton(ChooseMiniGame* chooser, int tag) {
    for (engine::ui::Button* button : chooser->getGameButtons())
      if (button->tag() == tag) return button;
    return nullptr;
  }
  static engine::ui::Button* layoutButton(ChooseMiniGame* chooser, const char* name) {
    return engine::ui::findWidget<engine::ui::Button>(chooser->getRootLayout(), name);
  }
  // "coinNum" as the settings file on disk holds it now (-1 when it is not there).
  static int storedCoins() {
    std::ifstream in(store().filePath());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const size_t key = json.find("\"coinNum\"");
    if (key == std::string::npos) return -1;
    const size_t colon = json.find(':', key);
    return colon == std::string::npos ? -1 : std::atoi(json.c_str() + colon + 1);
  }
  static std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};
