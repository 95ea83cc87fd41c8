#pragma once

#include <array>
#include <vector>

#include "engine/core/RefVector.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "progress/PopGetGiftLayer.h"
#include "shell/GameBaseScene.h"
#include "widgets/ToolSprite.h"

class DravGridView;
class PlixSimpleAdapter;
namespace engine {
class MenuItem;
namespace ui {
class Button;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// The coin slit of each machine in its picture, by machine index.
extern const std::array<engine::Vec2, 10> slitPos;

// The machine choice: ten candy machines in one sideways strip. Tapping a free machine makes it
// the choice (it hops and sparkles) and brings the next button; a locked one opens the gift
// house, or, short of coins, the pop-up that points to the mini-games.
class SelectMacScene : public GameBaseScene, public ToolSpriteDelegate {
 public:
  static constexpr int kNextTag = 100;
  // The cheapest gift pack: with less the gift house is of no use.
  static constexpr int kGiftHouseCoins = 8;

  static engine::Scene* createScene();
  static SelectMacScene* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void nextStep() override;

  void initData();
  void initUI();
  void showTap();
  void typeItemClick(int tag, engine::MenuItem* item, int index);
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);

  DravGridView* getGridView() const { return m_gridView; }
  const engine::RefVector<engine::Sprite>& getMachines() const { return m_machines; }
  engine::ui::Button* getNextButton() const { return m_nextButton; }
  engine::ui::TextAtlas* getCoinLabel() const { return m_coinLabel; }
  engine::ParticleSystem* getChoiceParticle() const { return m_choiceParticle.get(); }
  engine::Sprite* getTitle() const { return m_title; }
  int getSelectedIndex() const { return m_selectedIndex; }

 private:
  void showCoins();
  void enableStrip();
  void showCoinsMissing();
  void openGiftHouse();
  void giftHouseClosed(engine::Node* giftHouse, const std::vector<ItemInfo>& unlocked);
  void dropBadge(engine::Sprite* machine, engine::Node* badge);

  engine::Sprite* m_bgSprite = nullptr;
  engine::ui::Widget* m_layout = nullptr;
  engine::ui::Button* m_nextButton = nullptr;
  engine::ui::TextAtlas* m_coinLabel = nullptr;
  engine::RefVector<engine::Sprite> m_machines;
  DravGridView* m_gridView = nullptr;
  PlixSimpleAdapter* m_adapter = nullptr;  // not owned: the strip holds it
  int m_selectedIndex = -1;
  engine::RefPtr<engine::ParticleSystem> m_choiceParticle;
  engine::Sprite* m_title = nullptr;
  float m_machineBaseY = 0;
};
