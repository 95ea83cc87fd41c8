#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "shell/GameBaseScene.h"
#include "widgets/ToolSprite.h"

namespace engine {
class ColorLayer;
class Layer;
class Scene;
class Sprite;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

// An earlier cutting screen that nothing on the road enters: a tool pop-up and the first
// chosen fruit that slides in beside a board and can be dragged about, flying back when let
// go. It cuts nothing; its next button leads to the machine choice.
class CutFruitScene : public GameBaseScene, public ToolSpriteDelegate {
 public:
  static constexpr int kFreeTag = 0;
  static constexpr int kBuyTag = 1;
  static constexpr int kChooseToolTag = 2;
  static constexpr int kNextTag = 3;

  static engine::Scene* createScene();
  static CutFruitScene* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void nextStep() override;

  void onTouchDown(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMove(ToolSprite* tool, engine::Touch* touch) override {}
  void onTouchUp(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMoveInRect(ToolSprite* tool, engine::Touch* touch, const engine::Rect& rect,
                         int index) override {}

  void initUI();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void chooseKnife(int i);
  void checkFriute(const std::string& name);
  static int checkFriute4(const std::string& name);
  static int checkFriute3(const std::string& name);
  static int checkFriute2(const std::string& name);
  void chooseMac(int) {}

  engine::ColorLayer* getVeil() const { return veil; }
  engine::Layer* getFruitHolder() const { return fruitHolder; }
  const std::vector<engine::Vec2>& getFruitPos() const { return fruit_pos; }

 private:
  void listenTo(engine::ui::Button* button, int tag);

  // Nodes of the screen, owned by the tree.
  engine::Sprite* background = nullptr;
  engine::ui::Widget* layoutRoot = nullptr;
  engine::ui::Button* nextButton = nullptr;
  engine::ui::Button* freeButton = nullptr;
  engine::ui::Button* buyButton = nullptr;
  engine::ui::Button* toolButton = nullptr;
  engine::ui::Widget* popupRoot = nullptr;
  engine::ColorLayer* veil = nullptr;
  engine::Layer* fruitHolder = nullptr;
  engine::Vec2 toolStart;
  // Filled by checkFriute; nothing reads it.
  std::vector<engine::Vec2> fruit_pos;
};
