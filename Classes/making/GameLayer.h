#pragma once

#include <string>

#include "Depends/utils/DialogCallback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
namespace ui {
class Button;
class TextAtlas;
class Widget;
}  // namespace ui
}  // namespace engine

// Base layer of the fruit cutting: the coin counter, a next button that stays hidden, and a
// pop-up chooser of the two cutting tools, the free knife and the cutting machine, which costs
// 5 coins once per visit and needs more than 5 in the wallet. The derived screen loads its
// layout into `rootLayout` before initialisation and puts the picked tool on screen.
class GameLayer : public engine::Layer, public DialogCallback {
 public:
  static constexpr int kToolPopupZ = 21;
  static constexpr int kMachinePrice = 5;

  GameLayer() = default;
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  // A tool was picked: 0 the free knife, 1 the cutting machine.
  virtual void chooseTool(engine::ui::Widget* sender, int type) {}
  virtual void touchEnd(engine::ui::Widget* sender);
  void onNegativeClick(void* userNumber) override {}
  void onPositiveClick(void* userNumber) override {}
  virtual void addLis(engine::ui::Widget* widget);
  virtual void nextClick() {}
  virtual void iconClick() {}
  virtual void showKnifeLayer();
  virtual void hideKnifeLayer();
  // Hides (does not remove) every descendant of that name.
  void reMoveAllByName(engine::Node* node, const std::string& name);

  engine::ui::Widget* getChooserPanel() const { return chooserPanel; }
  engine::ui::Widget* getToolPopup() const { return toolPopup; }
  engine::ui::Button* getChooseToolButton() const { return chooseToolButton; }
  engine::ui::Widget* getNextButton() const { return nextButton; }
  engine::ui::TextAtlas* getCoinLabel() const { return coinLabel; }
  bool isChooserBusy() const { return chooserBusy; }
  bool isSpecialToolPaid() const { return specialToolPaid; }
  int getToolType() const { return toolType; }

 protected:
  void payForMachine(engine::ui::Widget* sender);
  void openingDone();

  // Nodes of the layouts, owned by the tree.
  engine::ui::Widget* chooserPanel = nullptr;
  engine::ui::Widget* toolPopup = nullptr;
  engine::ui::Button* chooseToolButton = nullptr;
  bool chooserBusy = false;
  std::string toolPopupFile = "tovi_studio/popup_choose_tools.json";
  int toolType = 2;
  std::string chooseToolButtonName = "btn_choose_tool";
  engine::Vec2 panelOffset;
  engine::ui::Widget* rootLayout = nullptr;
  engine::ui::Widget* nextButton = nullptr;
  bool specialToolPaid = false;
  engine::ui::TextAtlas* coinLabel = nullptr;
  // The chooser is opening; a pick made now closes it once it has opened.
  bool chooserOpening = false;
  bool closeWhenOpened = false;
};
