/*
 * Gives a making screen its tool chooser, coin display and button handling. init finds the widgets
 * and hides the panel, onEnterTransitionDidFinish parks the panel over the chooser button and
 * hooks up the buttons, and from then on touchEnd routes taps by widget name to the opening,
 * closing and paying code or to chooseTool, iconClick and nextClick. A derived screen must set
 * rootLayout before init runs. chooserBusy keeps the opening and closing animations from
 * overlapping, and panelOffset is the path both of them travel.
 */
#include "making/GameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "progress/CoinWallet.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/CoinsDialog.h"

using namespace engine;

namespace {

const char* const kPaidChooserPicture = "tovi_studio/studio_ui/cut_fruit/icon_choose1.png";
constexpr float kChooserTime = 0.5f;
constexpr float kElasticPeriod = 0.8f;

// The middle of the node in its own coordinates, which is what toWorld and a child's position
// need.
Vec2 halfSize(const Node* node) {
  return Vec2(node->contentSize().width / 2, node->contentSize().height / 2);
}

void showCoins(ui::TextAtlas* label, int coins) {
  if (label) label->setString(String::format("%d", coins)->str());
}

}  // namespace

bool GameLayer::init() {
  if (!Layer::init()) return false;
  if (!chooserBusy && rootLayout) {
    chooseToolButton = ui::findWidget<ui::Button>(rootLayout, chooseToolButtonName);
    nextButton = ui::findWidget<ui::Widget>(rootLayout, "btn_next");
    coinLabel = ui::findWidget<ui::TextAtlas>(rootLayout, "number");
  }
  if (coinLabel) {
    showCoins(coinLabel, CoinWallet::balance());
    coinLabel->setPositionX(coinLabel->positionX() - 10);
  }
  // Nothing shows it again: the cutting cannot be skipped.
  if (nextButton) nextButton->setVisible(false);

  if (!toolPopupFile.empty()) {
    toolPopup = ui::readLayout(toolPopupFile);
    if (!toolPopup) {
      logAt(LogLevel::Error, "GameLayer: no tool chooser in %s; the tools cannot be changed",
            toolPopupFile.c_str());
      // A missing chooser does not fail init: the screen still comes up, just without a panel.
      return true;
    }
    addChild(toolPopup, kToolPopupZ);
    if (ui::Widget* buy = ui::findWidget<ui::Widget>(toolPopup, "btn_buy")) {
      if (ParticleSystem* sparkle = ParticleSystem::create("particle/knifeParticl.plist")) {
        sparkle->setParticleSpace(ParticleSpace::Emitter);
        sparkle->setContentSize(buy->contentSize());
        sparkle->setPosition(halfSize(buy));
        sparkle->setScale(0.5f);
        buy->addChild(sparkle, 4);
      }
    }
    chooserPanel = ui::findWidget<ui::Widget>(toolPopup, "choose_abs");
    if (chooserPanel) {
      // Centred so that the scaling animations grow and shrink the panel about its middle.
      chooserPanel->setAnchor(Vec2(0.5f, 0.5f));
      chooserPanel->setVisible(false);
    }
  }
  return true;
}

void GameLayer::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  if (chooseToolButton) {
    // The vector from the button's centre to the adapted screen point. With the point at (320,
    // 480) and the button at (580, 80) it is (-260, 400); a panel at (320, 480) is then moved to
    // (580, 80), and opening adds the vector again.
    panelOffset = AdapterScreen::getInstance()->getExactPostion(Vec2(320, 480)) -
                  chooseToolButton->toWorld(halfSize(chooseToolButton));
  }
  // The panel waits over the chooser button inside the hidden chooser. Done at once, so it
  // has happened before the derived screen opens the chooser.
  if (chooserPanel) {
    chooserPanel->setPosition(chooserPanel->position() - panelOffset);
    chooserPanel->setVisible(true);
    if (toolPopup) toolPopup->setVisible(false);
  }
  addLis(toolPopup);
  addLis(rootLayout);
}

void GameLayer::onExitTransitionDidStart() { Layer::onExitTransitionDidStart(); }

// Walks the widget tree from the top down. A child that is not a widget becomes null and ends its
// branch, so buttons below such a node get no handler.
void GameLayer::addLis(ui::Widget* widget) {
  if (!widget) return;
  if (auto* button = dynamic_cast<ui::Button*>(widget)) {
    button->setTouchHandler([this](ui::Widget* sender, ui::TouchPhase phase) {
      if (phase == ui::TouchPhase::Ended) touchEnd(sender);
    });
    button->setPressedActionEnabled(true);
  }
  for (Node* child : widget->children()) addLis(dynamic_cast<ui::Widget*>(child));
}

void GameLayer::touchEnd(ui::Widget* sender) {
  AudioHelp::getInstance()->playEffect("all button_sound.mp3");
  if (!sender) return;
  const std::string& name = sender->name();
  if (name == chooseToolButtonName) {
    showKnifeLayer();
    iconClick();
  } else if (name == "btn_free") {
    hideKnifeLayer();
    chooseTool(sender, 0);
  } else if (name == "btn_buy") {
    if (specialToolPaid) {
      hideKnifeLayer();
      chooseTool(sender, 1);
    } else {
      payForMachine(sender);
    }
  } else if (name == "btn_next") {
    nextClick();
  }
}

void GameLayer::payForMachine(ui::Widget* sender) {
  const int coins = CoinWallet::balance();
  // The wallet must hold more than the price, not just the price.
  if (coins <= kMachinePrice) {
    showCoinsDialog(this, this);
    return;
  }
  // From here on a tap on btn_buy selects the machine without paying again.
  specialToolPaid = true;
  if (toolPopup) {
    if (Node* badge = ui::findByName(toolPopup, "btn_coin")) badge->setVisible(false);
  }
  if (chooseToolButton) chooseToolButton->setPictures(kPaidChooserPicture, kPaidChooserPicture, "");
  CoinWallet::store(coins - kMachinePrice);
  showCoins(coinLabel, coins - kMachinePrice);
  hideKnifeLayer();
  chooseTool(sender, 1);
}

void GameLayer::showKnifeLayer() {
  // A second opening on top of the first would add another MoveBy and carry the panel past its
  // place.
  if (chooserBusy) return;
  chooserBusy = true;
  if (chooseToolButton) chooseToolButton->setVisible(false);
  if (!chooserPanel) {
    chooserBusy = false;
    return;
  }
  chooserOpening = true;
  if (toolPopup) toolPopup->setVisible(true);
  chooserPanel->runAction(
      EaseElasticInOut::create(MoveBy::create(kChooserTime, panelOffset), kElasticPeriod));
  chooserPanel->setScale(0);
  chooserPanel->runAction(
      Sequence::create(EaseElasticInOut::create(ScaleTo::create(kChooserTime, 1), kElasticPeriod),
                       Call::create([this] { openingDone(); })));
}

void GameLayer::openingDone() {
  // Must be cleared before hideKnifeLayer is called, which would otherwise see the chooser as busy
  // and return without closing it.
  chooserBusy = false;
  chooserOpening = false;
  if (closeWhenOpened) {
    closeWhenOpened = false;
    hideKnifeLayer();
  }
}

void GameLayer::hideKnifeLayer() {
  // A pick made while the chooser opens closes it once it is open.
  if (chooserBusy && chooserOpening) closeWhenOpened = true;
  // A call made while the panel is already closing has nothing left to do and ends here.
  if (chooserBusy || !chooserPanel) return;
  chooserBusy = true;
  chooserPanel->runAction(EaseExponentialIn::create(MoveBy::create(kChooserTime, -panelOffset)));
  chooserPanel->runAction(
      Sequence::create(EaseExponentialIn::create(ScaleTo::create(kChooserTime, 0)), Call::create([this] {
                         if (chooseToolButton) chooseToolButton->setVisible(true);
                         if (toolPopup) toolPopup->setVisible(false);
                         chooserBusy = false;
                       })));
}

// Hides matching nodes at any depth and keeps them in the tree; the starting node itself is not
// tested, and the search goes on below a match.
void GameLayer::reMoveAllByName(Node* node, const std::string& name) {
  if (!node) return;
  for (Node* child : node->children()) {
    if (child->name() == name) child->setVisible(false);
    reMoveAllByName(child, name);
  }
}
