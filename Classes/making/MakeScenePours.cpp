// The cooking step's pours: dragging the tools into the pot, and the gum and the water that
// wait in the pot for a tilt or a tap.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "making/MakeScene.h"
#include "making/MakeStandIns.h"
#include "making/MakeTables.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"

using namespace engine;

namespace {

// Above the stove's 10 and the title's 20, so a carried tool passes in front of both.
constexpr int kLiftedZ = 100;
// Tilt values (x acceleration times 200) at which the waiting gum and water pour, and past
// which they stop following the tilt.
constexpr double kGumPours = -100;
constexpr double kGumIgnores = 40;
constexpr double kWaterPours = 100;
constexpr double kWaterIgnores = -60;
constexpr float kTiltCheck = 0.1f;

void playEffect(const char* name) { AudioHelp::getInstance()->playEffect(name); }

void setPicture(Node* node, const char* picture) {
  if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTextureFile(picture);
}

// A burst of powder whose grains move with the thing that pours them.
void addPowder(Node* parent, const char* file, Vec2 anchor, float duration, float rotation, Vec2 at) {
  ParticleSystem* powder = ParticleSystem::create(file);
  powder->setParticleSpace(ParticleSpace::Emitter);
  powder->setVisible(true);
  powder->setScale(0.7f);
  powder->setAnchor(anchor);
  powder->setDuration(duration);
  powder->setRotation(rotation);
  powder->setPosition(at);
  powder->setRemoveWhenDone(true);
  parent->addChild(powder, 2);
  playEffect("add powder.mp3");
}

// A picture that leaves `parent` at `at`, runs `motion` and removes itself.
void dropFrom(Node* parent, const char* picture, Vec2 at, float rotation, Action* motion) {
  Sprite* drop = Sprite::create(picture);
  drop->setAnchor(Vec2(0.5f, 1));
  drop->setRotation(rotation);
  drop->setPosition(at);
  parent->addChild(drop);
  drop->runAction(Sequence::create(motion, RemoveSelf::create()));
}

// A hint that rocks twice towards `angle` and then arms the wait.
Action* rockingHint(float angle, Action* then) {
  // The turns cancel out after 2 seconds. The callback comes before RemoveSelf, which takes away
  // the node that runs the sequence.
  return Sequence::create(RotateBy::create(0.5f, angle), RotateBy::create(0.5f, -angle),
                          RotateBy::create(0.5f, angle), RotateBy::create(0.5f, -angle), then,
                          RemoveSelf::create());
}

}  // namespace

Vec2 MakeScene::potCentre() const {
  return Vec2(m_pot->contentSize().width / 2, m_pot->contentSize().height / 2);
}

// Callers use z 0 for the contents and 2 for what is being poured, both under the rim at 1000. A
// tag of -1 marks pictures that are not looked up later.
Sprite* MakeScene::addToPot(const std::string& picture, Vec2 at, int tag, int z, bool visible) {
  Sprite* sprite = Sprite::create(picture);
  sprite->setPosition(at);
  sprite->setTag(tag);
  sprite->setVisible(visible);
  m_pot->addChild(sprite, z);
  return sprite;
}

void MakeScene::finishIngredient() { ++m_istep; }

void MakeScene::onTouchDown(ToolSprite* tool, Touch*) {
  m_hintArmed = false;
  // Position and z are saved before the lift below; read afterwards, z would be 100 and onTouchUp
  // would leave the tool in front for good.
  m_savedPosition = tool->position();
  m_savedZOrder = tool->localZ();
  log("---->%d", m_savedZOrder);
  if (tool->parent()) tool->parent()->reorderChild(tool, kLiftedZ);
  if (m_hand) {
    m_hand->stopAllActions();
    m_hand->removeFromParent();
    m_hand = nullptr;
  }
  if (tool->tag() == kRiceSyrupTag) tool->setTextureFile("images/make/rice_syrup_ladle1.png");
  if (tool->tag() == kSwitchTag && tool == m_switch) pressSwitch();
}

void MakeScene::onTouchMove(ToolSprite* tool, Touch*) {
  // Only the first move of a syrup drag gets past here; onTouchUp sets the flag again.
  if (tool->tag() != kRiceSyrupTag || !m_riceJarFull) return;
  m_riceJarFull = false;
  tool->setTextureFile("images/make/rice_syrup_ladle2.png");
  // The jar stays behind while its ladle is carried.
  Sprite* jar = Sprite::create("images/make/rice_syrup.png");
  jar->setAnchor(Vec2(1, 1));
  jar->setPosition(tool->position());
  jar->setTag(kLeftJarTag);
  addToContentLayer(jar, 0);
}

void MakeScene::onTouchUp(ToolSprite* tool, Touch*) {
  // Locked for the half second of the flight home, since a new touch on the way would save a point
  // in mid-air as the tool's resting place.
  tool->cancelEvent(true);
  tool->runAction(Sequence::create(MoveTo::create(0.5f, m_savedPosition), Call::create([this, tool] {
                                     tool->cancelEvent(false);
                                     if (tool->parent()) tool->parent()->reorderChild(tool, m_savedZOrder);
                                   })));
  if (tool->tag() == kRiceSyrupTag) {
    m_riceJarFull = true;
    tool->setTextureFile("images/make/rice_syrup.png");
    m_pContentLayer->removeChildByTag(kLeftJarTag);
  } else if (tool->tag() == kLadleTag) {
    tool->setTextureFile("images/make/ladle1.png");
  }
}

// The plate and the ladle are handled first because neither goes through dropTool: the plate needs
// a new tag, and the ladle is used for stirring.
void MakeScene::onTouchMoveInRect(ToolSprite* tool, Touch*, const Rect&, int) {
  const int tag = tool->tag();
  if (tag == kPlateTag) {
    pourPlate(tool);
    return;
  }
  if (tag == kLadleTag) {
    stir(tool);
    return;
  }
  // Lets through 2 to 6. A poured plate, now tagged 777, ends here, so dragging it further pours
  // nothing.
  if (tag < kGumTag || tag > kSugarTag) return;
  dropTool(tool);
  switch (tag) {
    case kGumTag:
      dropGum();
      break;
    case kWaterTag:
      dropWater();
      break;
    case kRiceSyrupTag:
      pourRiceSyrup();
      break;
    case kChicleBaseTag:
      pourChicleBase();
      break;
    case kSugarTag:
      pourSugar();
      break;
    default:
      break;
  }
}

void MakeScene::dropTool(ToolSprite* tool) {
  tool->cancelEvent(true);
  // With no delegate the coming release is not reported, so onTouchUp cannot send the hidden tool
  // home and unlock it, nor can further moves start a second pour.
  tool->setDelegate(nullptr);
  tool->setVisible(false);
}

// Drops three pieces and leaves the rest to plateEnd. With no flavours the index test fails but
// the pieces still run, so the step is counted all the same.
void MakeScene::pourPlate(ToolSprite* plate) {
  const int n = plate->userValue();
  plate->setTag(kPouredPlateTag);
  plate->cancelEvent(true);
  plate->setVisible(false);
  const std::string piece =
      n >= 0 && n < m_tasteCount
          ? String::format("images/make/putin/%s_1.png", make_fruit[static_cast<size_t>(n)].c_str())->str()
          : std::string();
  // Each fall takes 0.5 seconds, so the pieces land at 0.5, 0.85 and 1.05; the third is the last
  // and therefore carries the call to plateEnd.
  const float delays[] = {0.f, 0.35f, 0.55f};
  for (int k = 0; k < 3; ++k) {
    Sprite* falling = addToPot(piece, Vec2(266, 300), -1, 2, k == 0);
    falling->setAnchor(Vec2(0.5f, 0.5f));
    std::vector<Action*> steps;
    if (k > 0) {
      steps.push_back(Delay::create(delays[k]));
      steps.push_back(Show::create());
    }
    steps.push_back(EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -170))));
    if (k == 2) steps.push_back(Call::create([this, n] { plateEnd(n); }));
    steps.push_back(RemoveSelf::create());
    falling->runAction(Sequence::create(steps));
  }
  playEffect("pour ice.mp3");
}

void MakeScene::plateEnd(int n) {
  audio::SoundEngine::instance().stopAllEffects();
  if (n >= 0 && n < m_tasteCount)
    addToPot(String::format("images/make/putin/%s_3.png", make_fruit[static_cast<size_t>(n)].c_str())->str(),
             potCentre(), -1, 0, true);
  // With 2 flavours, plate 0 is below 1 and brings the next, and plate 1 finishes the fruit. With
  // none, 0 is not below -1, so the bare plate finishes it at once.
  if (n < m_tasteCount - 1) {
    addFuritToStoven(n + 1);
  } else {
    log("----水果完成");
    finishIngredient();
  }
}

// Tips the bag for 0.5 seconds, then makes three rounds of jump, powder and wait of 1.25 seconds
// each. The layer therefore appears at 1.75 and changes picture at 3 and at 4.25, when the
// ingredient is counted.
void MakeScene::pourSugar() {
  Sprite* bag = addToPot("images/make/sugar.png", Vec2(366, 270), kSugarBagTag, 2, true);
  bag->setAnchor(Vec2(0.5f, 0.5f));
  addToPot("images/make/suger_1.png", potCentre(), kSugarLayerTag, 0, false);
  const std::vector<std::function<void()>> layerChanges = {
      [this] { m_pot->childByTag(kSugarLayerTag)->setVisible(true); },
      [this] { setPicture(m_pot->childByTag(kSugarLayerTag), "images/make/suger_2.png"); },
      [this] {
        setPicture(m_pot->childByTag(kSugarLayerTag), "images/make/suger_3.png");
        // Hidden, not removed, since this callback runs inside the bag's own sequence.
        if (Node* pouring = m_pot->childByTag(kSugarBagTag)) pouring->setVisible(false);
        finishIngredient();
      }};
  std::vector<Action*> steps = {RotateBy::create(0.5f, -100)};
  for (const auto& change : layerChanges) {
    steps.push_back(JumpBy::create(0.5f, Vec2::Zero, 20, 1));
    steps.push_back(Call::create([this, bag] { sugarBurst(bag); }));
    steps.push_back(Delay::create(0.75f));
    steps.push_back(Call::create(change));
  }
  bag->runAction(Sequence::create(steps));
}

// The 100 degrees undo the bag's turn of -100, so the powder falls straight though its parent is
// tipped.
void MakeScene::sugarBurst(Node* bag) {
  addPowder(bag, "particle/sugarParticle.plist", Vec2(1, 1), 0.25f, 100, Vec2(99, 160));
}

// Shows its layer in one go after 2 seconds: 0.5 for the turn and 1.5 of waiting, which outlasts
// the 1 second burst. The burst's -60 undoes the turn of 60.
void MakeScene::pourChicleBase() {
  Sprite* chicle = addToPot("images/make/chicle_base.png", Vec2(166, 300), kChicleBaseTag, 2, true);
  chicle->setAnchor(Vec2(0.5f, 0.5f));
  chicle->runAction(Sequence::create(
      RotateBy::create(0.5f, 60), Call::create([chicle] {
        addPowder(chicle, "particle/sugarParticle1.plist", Vec2(0, 1), 1.0f, -60, Vec2(169, 96));
      }),
      Delay::create(1.5f), Call::create([this, chicle] {
        chicle->setVisible(false);
        addToPot("images/make/chicle_base_3.png", potCentre(), kSugarLayerTag, 0, true);
        finishIngredient();
      })));
}

// Three drops of 0.5 seconds each, with the layer brought up to date as each one lands, so the
// ingredient is counted after 1.5 seconds.
void MakeScene::pourRiceSyrup() {
  Sprite* ladle = addToPot("images/make/rice_syrup_ladle2.png", Vec2(266, 300), kRiceSyrupTag, 2, true);
  ladle->setAnchor(Vec2(0.5f, 0.5f));
  addToPot("images/make/rice_syrup_1.png", potCentre(), kRiceSyrupLayerTag, 0, false);
  const std::vector<std::function<void()>> layerChanges = {
      [this] { m_pot->childByTag(kRiceSyrupLayerTag)->setVisible(true); },
      [this] { setPicture(m_pot->childByTag(kRiceSyrupLayerTag), "images/make/rice_syrup_2.png"); },
      [this] {
        setPicture(m_pot->childByTag(kRiceSyrupLayerTag), "images/make/rice_syrup_3.png");
        if (Node* pouring = m_pot->childByTag(kRiceSyrupTag)) pouring->setVisible(false);
        finishIngredient();
        // dropTool has cut the delegate, so onTouchUp will not clear the jar left behind on the
        // stage.
        m_pContentLayer->removeChildByTag(kLeftJarTag);
      }};
  std::vector<Action*> steps;
  for (const auto& change : layerChanges) {
    steps.push_back(Call::create([ladle] {
      dropFrom(ladle, "images/make/rice_syrup1.png", Vec2(109, 34), 0, MoveBy::create(0.5f, Vec2(0, -100)));
      playEffect("drop_oil.mp3");
    }));
    steps.push_back(Delay::create(0.5f));
    steps.push_back(Call::create(change));
  }
  ladle->runAction(Sequence::create(steps));
}

// The button is live at once, so a tap can pour while the hint is still rocking. It may share its
// tag with the dragged tool because it is a child of the pot, not of the content layer.
SpriteButton* MakeScene::makePotButton(const char* picture, int tag, Vec2 anchor, Vec2 at,
                                       void (MakeScene::*handler)(Object*)) {
  SpriteButton* button =
      makeButtonOrStandIn(picture, [this, handler](Object* sender) { (this->*handler)(sender); });
  button->setAnchor(anchor);
  button->setPosition(at);
  button->setTag(tag);
  button->setEnable(true);
  m_pot->addChild(button, 2);
  return button;
}

void MakeScene::armTilt(float interval, void (MakeScene::*check)(float)) {
  schedule(check, interval);
  Device::setAccelerometerEnabled(true);
  m_tiltArmed = true;
}

// Leaves m_tiltArmed alone: a pour by tilt clears it at once, a pour by tap only after the vessel
// has turned.
void MakeScene::stopTilt(void (MakeScene::*check)(float)) {
  unschedule(check);
  Device::setAccelerometerEnabled(false);
}

void MakeScene::dropGum() {
  // Clears the last reading, so that the first check after armGum does not pour on an old tilt.
  m_tilt = 0;
  makePotButton("images/make/gum1.png", kGumTag, Vec2(0.5f, 0.3f), Vec2(266, 300), &MakeScene::clickGum);
  Sprite* hint = Sprite::create("images/make/incline.png");
  AdapterScreen::getInstance()->setExactPosition(hint, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  hint->setTag(kGumHintTag);
  addToUILayer(hint, 0);
  hint->runAction(rockingHint(-50, Call::create([this] { armGum(); })));
}

void MakeScene::armGum() {
  if (auto* button = dynamic_cast<SpriteButton*>(m_pot->childByTag(kGumTag))) button->setEnable(true);
  armTilt(kTiltCheck, &MakeScene::sugarAction);
}

void MakeScene::sugarAction(float) {
  const double t = m_tilt;
  Node* button = m_pot->childByTag(kGumTag);
  if (m_gumPoured || t > kGumIgnores || !button) return;
  if (t > kGumPours) {
    button->setRotation(static_cast<float>(t));
    return;
  }
  m_gumPoured = true;
  // One reading can jump far past the limit; this pins the jar at the angle a tap would give.
  button->setRotation(static_cast<float>(kGumPours));
  addToPot("images/make/gum_1.png", potCentre(), kGumLayerTag, 0, false);
  stopTilt(&MakeScene::sugarAction);
  m_tiltArmed = false;
  gumPour(button);
}

void MakeScene::clickGum(Object* sender) {
  auto* button = dynamic_cast<SpriteButton*>(sender);
  if (!button) return;
  if (m_gumPoured) {
    button->setEnable(false);
    return;
  }
  // Set before the half second turn, so that neither a second tap nor a check can start another
  // pour meanwhile.
  m_gumPoured = true;
  // The hint holds the call to armGum at its end, so it goes before it can start the tilt checks.
  m_pUILayer->removeChildByTag(kGumHintTag);
  button->setEnable(false);
  stopTilt(&MakeScene::sugarAction);
  button->runAction(
      Sequence::create(RotateTo::create(0.5f, static_cast<float>(kGumPours)), Call::create([this, button] {
                         addToPot("images/make/gum_1.png", potCentre(), kGumLayerTag, 0, false);
                         m_tiltArmed = false;
                         gumPour(button);
                       })));
}

// Four drops, 0.5 seconds apart. The layer shows after the first, changes after the second and
// again after the fourth, at 2 seconds, when the ingredient is counted.
void MakeScene::gumPour(Node* button) {
  auto drop = [button] {
    return Call::create([button] {
      // The drop moves in the jar's own axes: with the jar at -100 degrees, 150 to its left is
      // nearly straight down on the screen.
      dropFrom(button, "images/make/gum3.png", Vec2(84, 140), 90, MoveBy::create(0.5f, Vec2(-150, 10)));
      playEffect("drop_oil.mp3");
    });
  };
  // A null picture reveals the layer as it is, a name swaps its picture. The captured pointer must
  // outlive the delay, as the string literals passed below do.
  auto layer = [this](const char* picture) {
    return Call::create([this, picture] {
      Node* gum = m_pot->childByTag(kGumLayerTag);
      if (!gum) return;
      if (picture) {
        setPicture(gum, picture);
      } else {
        gum->setVisible(true);
      }
    });
  };
  button->runAction(
      Sequence::create({drop(), Delay::create(0.5f), layer(nullptr), drop(), Delay::create(0.5f),
                        layer("images/make/gum_2.png"), drop(), Delay::create(0.5f), drop(),
                        Delay::create(0.5f), layer("images/make/gum_3.png"), Call::create([this, button] {
                          button->setVisible(false);
                          finishIngredient();
                          m_tilt = 0;
                        })}));
}

void MakeScene::dropWater() {
  m_tilt = 0;
  makePotButton("images/make/water.png", kWaterTag, Vec2(0.5f, 0.5f), Vec2(166, 300), &MakeScene::clickWater);
  Sprite* hint = Sprite::create("images/make/incline1.png");
  AdapterScreen::getInstance()->setExactPosition(hint, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  hint->setTag(kWaterHintTag);
  addToUILayer(hint, 0);
  hint->runAction(rockingHint(50, Call::create([this] { armWater(); })));
}

void MakeScene::armWater() {
  if (auto* button = dynamic_cast<SpriteButton*>(m_pot->childByTag(kWaterTag))) button->setEnable(true);
  armTilt(kTiltCheck, &MakeScene::waterAction);
}

// The gum's check mirrored: it follows from -60 up to 100 and pours above that. At exactly 100 the
// water still follows, whereas the gum pours at exactly -100.
void MakeScene::waterAction(float) {
  const double t = m_tilt;
  auto* button = dynamic_cast<Sprite*>(m_pot->childByTag(kWaterTag));
  if (m_waterPoured || t < kWaterIgnores || !button) return;
  if (t <= kWaterPours) {
    button->setRotation(static_cast<float>(t));
    return;
  }
  m_waterPoured = true;
  button->setRotation(static_cast<float>(kWaterPours));
  button->setTextureFile("images/make/water_5.png");
  addToPot("images/make/water_2.png", potCentre(), kWaterLayerTag, 0, false);
  stopTilt(&MakeScene::waterAction);
  m_tiltArmed = false;
  waterPour(button);
}

void MakeScene::clickWater(Object* sender) {
  auto* button = dynamic_cast<SpriteButton*>(sender);
  if (!button) return;
  if (m_waterPoured) {
    button->setEnable(false);
    return;
  }
  m_waterPoured = true;
  m_pUILayer->removeChildByTag(kWaterHintTag);
  button->setEnable(false);
  stopTilt(&MakeScene::waterAction);
  button->runAction(
      Sequence::create(RotateTo::create(0.5f, static_cast<float>(kWaterPours)), Call::create([this, button] {
                         // Changed only once the vessel is fully turned; in waterAction it is
                         // tipped already and changes at once.
                         button->setTextureFile("images/make/water_5.png");
                         addToPot("images/make/water_2.png", potCentre(), kWaterLayerTag, 0, false);
                         m_tiltArmed = false;
                         waterPour(button);
                       })));
}

// Three rounds of 0.75 seconds, so the water is counted after 2.25. A stream takes 1 second to
// fade out, so one is still fading when the next starts.
void MakeScene::waterPour(Node* button) {
  auto stream = [button] {
    return Call::create([button] {
      Sprite* water = Sprite::create("images/make/water_1.png");
      water->setAnchor(Vec2(0.5f, 1));
      // Turns back the vessel's 100 degrees, so the stream hangs straight down.
      water->setRotation(-100);
      water->setPosition(Vec2(154, 184));
      button->addChild(water);
      // It stays, faded out, until the pot is emptied.
      water->runAction(Sequence::create(ScaleTo::create(0.25f, 1, 1.5f), ScaleTo::create(0.25f, 1, 1),
                                        FadeOut::create(0.5f)));
      playEffect("add water.mp3");
    });
  };
  auto layer = [this](const char* picture) {
    return Call::create([this, picture] {
      Node* water = m_pot->childByTag(kWaterLayerTag);
      if (!water) return;
      if (picture) {
        setPicture(water, picture);
      } else {
        water->setVisible(true);
      }
    });
  };
  button->runAction(
      Sequence::create({stream(), Delay::create(0.75f), layer(nullptr), stream(), Delay::create(0.75f),
                        layer("images/make/water_3.png"), stream(), Delay::create(0.75f),
                        layer("images/make/water_4.png"), Call::create([this, button] {
                          button->setVisible(false);
                          finishIngredient();
                        })}));
}
