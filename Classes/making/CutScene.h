#pragma once

#include <map>
#include <string>
#include <vector>

#include "making/GameLayer.h"
#include "widgets/FruitZorder.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class EventSprite;
class FruitSprite;
class KnifeSprite;

// The fruit cutting step: every ingredient of the chosen flavour slides in, is dragged onto
// the cutting place and cut into its pieces with the picked tool; after the last one the
// cooking step follows. The back key does nothing here.
class CutScene : public GameLayer {
 public:
  static constexpr float kNextStepDelay = 2.0f;

  static engine::Scene* createScene();
  static CutScene* create();
  CutScene();
  ~CutScene() override;
  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void chooseTool(engine::ui::Widget* sender, int type) override;
  void nextClick() override;
  void iconClick() override;

  void showFruit(const std::string& name);
  void showKnife(int type);
  void showTitle();
  void hideTitle();
  void showHand(float);
  void touchFrutiEnd(EventSprite* sprite, int tag, engine::Touch* touch);
  void cutEnd(FruitSprite* fruit);

  // The picture list of an ingredient: the whole one, then its pieces while files exist.
  static std::vector<std::string> picturesOf(const std::string& name);
  // One short falling stroke per cut, dividing the piece width into equal parts.
  static std::vector<std::vector<engine::Vec2>> cutSegmentsFor(engine::Size pieceSize, int pictureCount);

  KnifeSprite* getCurrentKnife() const { return currentKnife; }
  FruitSprite* getWaitingFruit() const { return waitingFruit; }
  const std::vector<std::string>& getFruitQueue() const { return fruitQueue; }
  int getFruitsInPlay() const { return fruitsInPlay; }
  int getKnifeType() const { return knifeType; }
  engine::Sprite* getTitle() const { return titleSprite; }
  engine::Sprite* getHintHand() const { return hintHand; }
  engine::Sprite* getMachineHand() const { return machineHand; }
  bool isInputBlocked() const { return inputBlocked; }

 private:
  void startStep();
  // The fruit may be laid on the board only while a tool is there to cut it.
  void armDrop(FruitSprite* fruit);
  void finishStep();
  // A flavour the step cannot cut: said, and the step goes on to the next one.
  void skipStep(const std::string& why);
  void blockInput();
  void releaseInput();
  void removeMachineHand();
  void slideOutTools();

  int fruitsInPlay = 0;
  int knifeType = 0;
  KnifeSprite* currentKnife = nullptr;  // not owned: child of this layer
  std::map<std::string, FruitZorder> fruitZorders;
  std::vector<std::string> fruitQueue;
  engine::Sprite* titleSprite = nullptr;  // not owned
  engine::Sprite* hintHand = nullptr;     // not owned
  engine::Sprite* machineHand = nullptr;  // not owned
  FruitSprite* waitingFruit = nullptr;    // not owned: the fruit not finished yet
  bool inputBlocked = false;
  bool stepOver = false;
};
