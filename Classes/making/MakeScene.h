/*
 * Declares the cooking step, which is its own delegate for the tools it puts on stage: they report
 * touches to it, and the tool's tag picks the pour. Tags therefore carry the logic, and one tag
 * can name both a tool in the content layer and its counterpart inside the pot. Pours end in
 * finishIngredient, which moves m_istep on, and a timer acts on that count. The gum and the water
 * also wait on m_tilt, which is filled from the accelerometer while m_tiltArmed is set.
 */
#pragma once

#include <string>

#include "engine/core/RefVector.h"
#include "engine/input/Events.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/GameBaseScene.h"
#include "widgets/ToolSprite.h"

namespace engine::ui {
class Button;
}
class SpriteButton;

// The cooking step: the chosen fruit, sugar, gum, chicle base, water and rice syrup go into
// the pot (dragged in; the gum and the water then pour by tilting or a tap), the switch
// lights the fire, the ladle stirs, and the switch turns the fire off for the dough step.
class MakeScene : public GameBaseScene, public ToolSpriteDelegate {
 public:
  // Tags, children of the content layer unless said.
  static constexpr int kSwitchTag = 0;  // child of the stove
  static constexpr int kPlateTag = 1;
  static constexpr int kGumTag = 2;  // the jar; in the pot, the gum button
  // onTouchMoveInRect takes 2 to 6 as one range of tools to drop, so the plate and the ladle must
  // keep tags outside it.
  static constexpr int kWaterTag = 3;
  static constexpr int kRiceSyrupTag = 4;
  static constexpr int kChicleBaseTag = 5;
  static constexpr int kSugarTag = 6;
  static constexpr int kLadleTag = 7;
  static constexpr int kNextTag = 100;
  static constexpr int kGumLayerTag = 101;  // pictures in the pot
  static constexpr int kWaterLayerTag = 103;
  static constexpr int kRiceSyrupLayerTag = 104;
  static constexpr int kSugarLayerTag = 106;
  static constexpr int kGumHintTag = 202;  // UI layer
  static constexpr int kWaterHintTag = 203;
  static constexpr int kSugarBagTag = 206;  // in the pot
  static constexpr int kStoveTag = 222;
  static constexpr int kLeftJarTag = 333;
  // A plate takes this tag once poured, which leaves kPlateTag free for the next one.
  static constexpr int kPouredPlateTag = 777;
  // Tool sets, as user values: below and above this.
  static constexpr int kToolSetLine = 15;

  static engine::Scene* createScene();
  static MakeScene* create();
  ~MakeScene() override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void initUI();
  void toolAdd();
  void addFuritToStoven(int n);
  void _toolAdd();
  void checkStep(float dt);
  void checkTouchThree(float dt);
  void showHand1();
  void showHand();
  void addTitle(int which);
  int checkTasteNumIsMix(int flavour) const;
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void nextStep() override;

  void onTouchDown(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchUp(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMoveInRect(ToolSprite* tool, engine::Touch* touch, const engine::Rect& rect,
                         int index) override;
  void onTouchMove(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMoveOutRect(ToolSprite* tool, engine::Touch* touch) override;
  void didAccelerate(engine::Acceleration* acceleration, engine::Event* event);

  void clickGum(engine::Object* sender);
  void clickWater(engine::Object* sender);
  void sugarAction(float dt);
  void waterAction(float dt);
  void showLadie();

  // What tests and the host look at.
  int step() const { return m_istep; }
  int stirCount() const { return m_stirCount; }
  int tasteCount() const { return m_tasteCount; }
  const std::string& tastePath() const { return m_tastePath; }
  engine::Sprite* pot() const { return m_pot; }
  engine::Sprite* fire() const { return m_fire; }
  ToolSprite* fireSwitch() const { return m_switch; }
  engine::Sprite* hand() const { return m_hand; }
  engine::Sprite* stirSprite() const { return m_stirSprite; }
  engine::Sprite* title() const { return m_title; }
  const engine::Rect& potRect() const { return m_potRect; }
  double tiltValue() const { return m_tilt; }
  bool isTiltArmed() const { return m_tiltArmed; }
  bool switchLightsFire() const { return m_switchLightsFire; }

 private:
  // Building.
  ToolSprite* addIngredientTool(const char* picture, int tag, engine::Vec2 at, engine::Vec2 anchor,
                                int flagsX, int flagsY, float startOffsetX, int toolSet);
  ToolSprite* toolByTag(int tag) const;
  void chooseFruit();
  void firstSetArrived();
  void secondSetArrived();
  engine::Vec2 potMouth() const;
  // In the pot's own space, for its children; potMouth is in the content layer's.
  engine::Vec2 potCentre() const;
  engine::Sprite* addToPot(const std::string& picture, engine::Vec2 at, int tag, int z, bool visible);

  // Pours.
  void dropTool(ToolSprite* tool);
  void pourPlate(ToolSprite* plate);
  void plateEnd(int n);
  void pourSugar();
  void sugarBurst(engine::Node* bag);
  void pourChicleBase();
  void pourRiceSyrup();
  void dropGum();
  void armGum();
  void gumPour(engine::Node* button);
  void dropWater();
  void armWater();
  void waterPour(engine::Node* button);
  // The check handed to stopTilt must be the one given to armTilt, or the polling goes on.
  void armTilt(float interval, void (MakeScene::*check)(float));
  void stopTilt(void (MakeScene::*check)(float));
  SpriteButton* makePotButton(const char* picture, int tag, engine::Vec2 anchor, engine::Vec2 at,
                              void (MakeScene::*handler)(engine::Object*));
  // To be called once per ingredient, with all fruit plates together counting as one.
  void finishIngredient();

  // Fire and stirring.
  void pressSwitch();
  void lightFire();
  void turnFireOff();
  void stir(ToolSprite* ladle);
  void stirringEnds(ToolSprite* ladle);

  engine::Sprite* m_bgSprite = nullptr;
  engine::ui::Widget* m_layout = nullptr;
  engine::ui::Button* m_nextButton = nullptr;
  engine::Sprite* m_pot = nullptr;
  engine::Sprite* m_fire = nullptr;
  ToolSprite* m_switch = nullptr;
  // Last x acceleration times 200, or 0 since a pour reset it.
  double m_tilt = 0;
  int m_tasteCount = 0;
  // With m_savedPosition, where the last touched tool goes back to; there is one pair for all
  // tools.
  int m_savedZOrder = 0;
  // 0 to 3 counts the first set, 4 to 7 the second, and 8 is set when the switch wakes.
  int m_istep = 0;
  engine::Rect m_potRect;
  bool m_tiltArmed = false;
  engine::Vec2 m_savedPosition;
  // True while the syrup ladle rests in its jar; it lets onTouchMove leave only one jar behind per
  // drag.
  bool m_riceJarFull = true;
  engine::Sprite* m_stirSprite = nullptr;
  std::string m_tastePath;
  // Must be null whenever no hand is on show, because both hand methods return early otherwise.
  engine::Sprite* m_hand = nullptr;
  int m_stirCount = 0;
  bool m_stirSoundReady = true;
  bool m_stirSoundTimerIdle = true;
  bool m_switchLightsFire = true;
  // Poured tools stay in the list and are skipped by their visibility.
  engine::RefVector<ToolSprite> m_hintTools;
  bool m_hintArmed = false;
  engine::Sprite* m_title = nullptr;
  // This and m_gumPoured are set by whichever comes first, the tilt or the tap, so that the other
  // cannot pour again.
  bool m_waterPoured = false;
  bool m_gumPoured = false;
  engine::Sprite* m_shotSprite = nullptr;
};
