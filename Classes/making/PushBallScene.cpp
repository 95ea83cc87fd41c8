/*
 * Runs the candy-pouring screen as a chain in which each step starts the next from an action
 * callback. The setup places the background, machine, glass and balls with their physics bodies,
 * then moves the glass over the bowl. A touch tips it, the balls fall, and the emptied glass
 * brings up the coin button. Paying sends a coin flying towards the machine; dragging it to the
 * slit slides it in and opens the next scene. Locks on the glass and coin, m_coinButtonShown and
 * the null checks on m_coin and m_coinSlide keep a step from starting early or twice.
 */
#include "making/PushBallScene.h"

#include "minigames/RollingBallGameScene.h"

#include <algorithm>

#include "Depends/utils/ActionUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/physics/NodeBody.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"
#include "making/FlavourCatalogue.h"
#include "making/PushBallOutlines.h"
#include "progress/CoinWallet.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/StartOverQuestion.h"
#include "widgets/ParabolaTo.h"
#include "widgets/ShadeSprite.h"

using namespace engine;

std::array<std::string, 3> ballStr;
// This is a reference, not a copy: both names read the same table.
const std::array<std::string, 30>& pushTastPath = tastPath;
// For these taste indices initUI ignores the chosen ingredients and gives every ball the same
// word.
const std::array<int, 3> pushFixTast_i = {5, 11, 21};

namespace {

const char* const kLayout = "tovi_studio/choose_flavors.json";
const char* const kCoinPicture = "tovi_studio/studio_ui/choose_flavor/coin.png";
const char* const kHintHand = "tovi_studio/studio_ui/make/img_hand.png";
const Vec2 kGravity(0, -1000);
// Where the glass hovers, on the machine picture: left of the machine's right edge and low
// enough that the whole glass shows on every screen, so that the glass, tipped towards the
// middle, pours all eight balls into the bowl.
const Vec2 kHoverOnMachine(292, 508);
// The balls' mass and their wall distance: radius = picture width / 2 - this.
constexpr float kBallMass = 5010;
constexpr float kBallInset = 5;

physics::PhysicsBody* chainBody(const Outline& outline) {
  return physics::PhysicsBody::createEdgeChain(outline.points.data(), static_cast<int>(outline.points.size()),
                                               physics::PhysicsMaterial(), outline.border);
}

// The picture word of ball i: the first ingredient for most, the second for balls 4 and 5,
// the third for ball 7, falling back to the first where the candy has fewer.
const std::string& ballWord(int i) {
  const std::string& first = ballStr[0];
  if ((i == 4 || i == 5) && !ballStr[1].empty()) return ballStr[1];
  if (i == 7 && !ballStr[2].empty()) return ballStr[2];
  return first;
}

// Moves `centre` so that a box of `size` around it lies inside the visible area.
Vec2 keptOnScreen(Vec2 centre, Size size) {
  const Vec2 origin = Director::getInstance()->getVisibleOrigin();
  const Size visible = Director::getInstance()->getVisibleSize();
  const float halfW = size.width / 2;
  const float halfH = size.height / 2;
  // std::clamp needs its upper bound to be no less than the lower one, hence the std::max. In a
  // visible width of 640 from origin 0, a box 700 wide has bounds 350 and max(350, 290) = 350, so
  // it is lined up with the left edge and overhangs on the right.
  centre.x =
      std::clamp(centre.x, origin.x + halfW, std::max(origin.x + halfW, origin.x + visible.width - halfW));
  centre.y =
      std::clamp(centre.y, origin.y + halfH, std::max(origin.y + halfH, origin.y + visible.height - halfH));
  return centre;
}

}  // namespace

// The layer goes into a scene that already has its physics world and gravity. Null comes back when
// either the scene or the layer cannot be made.
Scene* PushBallScene::createScene() {
  Scene* scene = physics::createSceneWithPhysics();
  if (!scene) return nullptr;
  if (physics::PhysicsWorld* world = physics::physicsWorld(scene)) world->setGravity(kGravity);
  PushBallScene* layer = create();
  if (!layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

PushBallScene* PushBallScene::create() { return createObject<PushBallScene>(); }

bool PushBallScene::init() {
  if (!GameBaseScene::init()) return false;
  initUI();
  return true;
}

void PushBallScene::onEnter() { GameBaseScene::onEnter(); }
void PushBallScene::onEnterTransitionDidFinish() { GameBaseScene::onEnterTransitionDidFinish(); }
void PushBallScene::onExit() { GameBaseScene::onExit(); }

void PushBallScene::nextStep() {
  log("next");
  hideNextButton();
}

// The order matters: initMac measures from m_bgSprite, initBall measures from m_machine, and
// pushBall moves the glass made by initBall.
void PushBallScene::initUI() {
  m_bgSprite = Sprite::create("images/select/bg_choose.jpg");
  AdapterScreen::getInstance()->setExactPosition(m_bgSprite, 320, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  addToBGLayer(m_bgSprite, 0);
  physics::setPhysicsBody(m_bgSprite, chainBody(bgLine));

  m_layout = ui::readLayout(kLayout);
  // The layout and each widget in it may be absent, so later code checks the widget pointers
  // before using them.
  if (m_layout) {
    addToUILayer(m_layout, 10);
    m_nextButton = ui::findWidget<ui::Button>(m_layout, "btn_next");
    m_coinLabel = ui::findWidget<ui::TextAtlas>(m_layout, "number");
    m_coinButton = ui::findWidget<ui::Button>(m_layout, "btn_coin");
  }
  auto handler = [this](ui::Widget* sender, ui::TouchPhase phase) { touchEvent(sender, phase); };
  if (m_nextButton) {
    m_nextButton->setTag(kNextTag);
    m_nextButton->setVisible(false);
    m_nextButton->setTouchHandler(handler);
  }
  if (m_coinLabel) {
    m_coinLabel->setString(String::format("%d", CoinWallet::balance())->str());
    m_coinLabel->setPositionX(m_coinLabel->positionX() - 10);
    // Label and button start invisible and are faded in by showCoin once the glass is empty.
    m_coinLabel->setOpacity(0);
  }
  if (m_coinButton) {
    m_coinButton->setTag(kCoinButtonTag);
    m_coinButton->setOpacity(0);
    m_coinButton->setTouchHandler(handler);
  }

  // Each candy sets its own words, so a short list never keeps an earlier candy's names.
  for (size_t i = 0; i < ballStr.size(); ++i) ballStr[i] = i < g_vChooseTaste.size() ? g_vChooseTaste[i] : "";
  // With g_waste_index 11 all three words become pushTastPath[11], so ballWord returns that word
  // for every ball.
  if (std::find(pushFixTast_i.begin(), pushFixTast_i.end(), g_waste_index) != pushFixTast_i.end())
    ballStr.fill(pushTastPath[static_cast<size_t>(g_waste_index)]);

  initMac();
  initBall();
  pushBall();
}

void PushBallScene::initMac() {
  m_macIndex = g_choose_mac_num;
  if (!machineOutline(m_macIndex)) {
    logAt(LogLevel::Error, "PushBallScene: no machine %d was chosen; machine 0 stands in", m_macIndex);
    // The index has to be valid from here on, because it is used to index slitPushPos and
    // macOutlines directly.
    m_macIndex = 0;
  }
  // Pictures are numbered from 1 while the tables start at 0: machine 0 uses machine1.png.
  const int n = m_macIndex + 1;
  m_machine = Sprite::create(String::format("images/select_mac/machine%d.png", n)->str());
  AdapterScreen::getInstance()->setExactPosition(m_machine, 320, 0, Vec2(0.5f, 0), kBorderDesign,
                                                 kBorderDesign);
  // The height is taken from a point on the background picture, not from the screen, so the
  // machine keeps its footing on the picture however that is placed. It replaces the y set just
  // above.
  m_machine->setPositionY(contentLayer()->toLocal(m_bgSprite->toWorld(Vec2(0, 340))).y - 30);
  addToContentLayer(m_machine, 0);

  Sprite* open = Sprite::create(String::format("images/select_mac/machine%d_open.png", n)->str());
  open->setAnchor(Vec2(0.5f, 0));
  open->setPosition(m_machine->position());
  open->setTag(kOpenGlobeTag);
  // Layer 10 puts this picture in front of the glass at 5 and the balls at 0, so the balls are
  // seen inside the globe. The tag lets slitPoint and glassEmptied find it again.
  addToContentLayer(open, 10);

  Sprite* slit = Sprite::create(String::format("images/select_mac/machine%d_slit.png", n)->str());
  slit->setAnchor(Vec2(0.5f, 0.5f));
  slit->setPosition(slitPushPos[static_cast<size_t>(m_macIndex)]);
  m_machine->addChild(slit);

  physics::setPhysicsBody(m_machine, chainBody(macOutlines[static_cast<size_t>(m_macIndex)]));
}

void PushBallScene::initBall() {
  m_glass = ToolSprite::create("images/select/glass_bottle0.png");
  if (!m_glass) {
    logAt(LogLevel::Error, "PushBallScene: the glass picture is missing; there is nothing to pour");
    return;
  }
  m_glass->setDelegate(this);
  m_glass->setIsMove(false);
  m_glass->setTag(kGlassTag);
  // The glass ignores touches until pushBall has brought it over the machine.
  m_glass->cancelEvent(true);
  addToContentLayer(m_glass, 5);
  physics::setPhysicsBody(m_glass, chainBody(glass));

  Sprite* front = Sprite::create("images/select/glass_bottle1.png");
  front->setAnchor(Vec2(0, 0));
  front->setTag(kGlassFrontTag);
  m_glass->addChild(front, 100);

  // The glass has to reach its final starting place before the balls are laid out, since their
  // position is measured through it below.
  m_glass->setPosition(contentLayer()->toLocal(m_machine->toWorld(Vec2(2, 500))));
  m_glass->setAnchor(Vec2(0.5f, 0.5f));
  m_glass->setPosition(keptOnScreen(m_glass->position() + Vec2(-10, 80), m_glass->contentSize()));

  // All balls start on the same point inside the glass, and the physics pushes the overlapping
  // circles apart.
  const Vec2 inside = contentLayer()->toLocal(m_glass->toWorld(Vec2(130, 170)));
  for (int i = 0; i < kBallCount; ++i) {
    Sprite* ball = Sprite::create(String::format("images/select/one_%s.png", ballWord(i).c_str())->str());
    ball->setPosition(inside);
    addToContentLayer(ball, 0);
    // The circle is a little smaller than the picture: a picture 60 wide gets a radius of 60 / 2 -
    // 5 = 25.
    physics::PhysicsBody* body =
        physics::PhysicsBody::createCircle(ball->contentSize().width / 2 - kBallInset);
    if (physics::Shape* shape = body->getShape(0)) {
      shape->setMass(kBallMass);
      // Without bounce the balls settle in the glass and the bowl instead of springing about.
      shape->setRestitution(0);
    }
    physics::setPhysicsBody(ball, body);
    m_balls[static_cast<size_t>(i)] = ball;
  }
}

// The result is in the content layer's space and is pulled back on screen by the size of the
// glass, so a small screen may shift it away from kHoverOnMachine.
Vec2 PushBallScene::glassHoverPoint() const {
  const Vec2 onMachine = contentLayer()->toLocal(m_machine->toWorld(kHoverOnMachine));
  return m_glass ? keptOnScreen(onMachine, m_glass->contentSize()) : onMachine;
}

// Returns world coordinates; callers that place UI nodes convert them with uiLayer()->toLocal. The
// globe picture carries the point when it is there, otherwise the machine does.
Vec2 PushBallScene::slitPoint() const {
  Node* open = contentLayer()->childByTag(kOpenGlobeTag);
  const Node* carrier = open ? open : m_machine;
  return carrier->toWorld(slitPushPos[static_cast<size_t>(m_macIndex)]);
}

// The glass is unlocked only at the end of its 2 second flight. A touch on the way would tip it
// before it is over the bowl.
void PushBallScene::pushBall() {
  if (!m_glass) return;
  m_glass->runAction(Sequence::create(MoveTo::create(2.0f, glassHoverPoint()), Call::create([this] {
                                        m_glass->cancelEvent(false);
                                        showHand1();
                                      })));
}

// The three hint methods share m_hand, so at most one hand shows at a time. Each gives up when a
// hand is already there, and removeHand has to clear it before another can appear.
void PushBallScene::showHand1() {
  if (m_hand) return;
  m_hand = Sprite::create(kHintHand);
  m_hand->setAnchor(Vec2(0.4f, 0.87f));
  m_hand->setPosition(m_glass->position() + Vec2(0, -150));
  addChild(m_hand, 50);
  // The hand rises in view, hides, goes back down unseen and shows again, so it reads as a
  // repeated upward gesture.
  m_hand->runAction(
      RepeatForever::create(Sequence::create(MoveBy::create(1.5f, Vec2(0, 50)), Hide::create(),
                                             MoveBy::create(1.5f, Vec2(0, -50)), Show::create())));
}

void PushBallScene::showHand2() {
  if (m_hand || !m_coinButton) return;
  m_hand = Sprite::create(kHintHand);
  m_hand->setAnchor(Vec2(0.4f, 0.87f));
  m_hand->setPosition(m_coinButton->position() + Vec2(0, -100));
  addChild(m_hand, 50);
  m_hand->runAction(RepeatForever::create(
      Sequence::create(MoveBy::create(1.5f, Vec2(0, 50)), MoveBy::create(1.5f, Vec2(0, -50)))));
}

// Called whenever the coin has landed, this both opens the slit as a target and shows the way to
// it.
void PushBallScene::showHand() {
  if (!m_coin) return;
  const Vec2 s = slitPoint();
  // The target is added once, and before the check for an existing hand, so the coin can be put in
  // even if no new hand is made. For a slit at (300, 400) it covers x 275 to 335 and y 336 to 396,
  // just below the slit point.
  if (m_coin->targetRects().empty()) m_coin->addRect(Rect(s.x - 25, s.y - 64, 60, 60));
  if (m_hand) return;
  m_hand = Sprite::create("images/make/point.png");
  m_hand->setAnchor(Vec2(0.09f, 0.8f));
  m_hand->setPosition(m_coin->position());
  addToUILayer(m_hand, 0);
  const Vec2 start = m_hand->position();
  m_hand->runAction(RepeatForever::create(
      Sequence::create(MoveTo::create(1.5f, uiLayer()->toLocal(s)), MoveTo::create(1.5f, start))));
}

void PushBallScene::removeHand() {
  if (!m_hand) return;
  m_hand->removeFromParent();
  // The show methods test this pointer, so leaving it set would block every later hint.
  m_hand = nullptr;
}

// Touching a tool takes the hint away. For the coin it also stores where the drag began, which
// onTouchUp uses as the place to return to.
void PushBallScene::onTouchDown(ToolSprite* tool, Touch*) {
  removeHand();
  if (tool == m_glass) {
    tipGlass();
  } else if (tool == m_coin) {
    m_coinHome = m_coin->position();
  }
}

// The lock comes first so that a second touch cannot add another turn. The glass turns for 3
// seconds, leaves the balls 2 seconds to fall and fades for half a second, so glassEmptied runs
// after about 5.5 seconds.
void PushBallScene::tipGlass() {
  AudioHelp::getInstance()->playEffect("choose.mp3");
  m_glass->cancelEvent(true);
  m_glass->runAction(
      Sequence::create(RotateBy::create(3.0f, kTipDegrees),
                       Call::create([] { AudioHelp::getInstance()->playEffect("candy_falling.mp3"); }),
                       Delay::create(2.0f), FadeOut::create(0.5f), Call::create([this] { glassEmptied(); })));
}

void PushBallScene::glassEmptied() {
  showCoin();
  // The faded glass is still in the scene, so its walls have to leave the physics world or the
  // balls would go on hitting something invisible.
  if (physics::PhysicsBody* body = physics::physicsBody(m_glass)) body->removeFromWorld();
  if (Node* front = m_glass->childByTag(kGlassFrontTag)) front->setOpacity(0);
  // Only the texture changes. The node and its tag stay, so slitPoint keeps finding it.
  if (auto* open = dynamic_cast<Sprite*>(contentLayer()->childByTag(kOpenGlobeTag)))
    open->setTextureFile(String::format("images/select_mac/machine%d_close.png", m_macIndex + 1)->str());
}

// The dimming comes first, for 1 second, then the label and the button fade in together for half a
// second. The dim layer sits at 0 in the UI layer, below the layout at 10, so the button stays
// bright.
void PushBallScene::showCoin() {
  ColorLayer* dim = ColorLayer::create(Rgba8(0, 0, 0, 100));
  dim->setOpacity(0);
  addToUILayer(dim, 0);
  dim->runAction(Sequence::create(FadeTo::create(1.0f, 100), Call::create([this] {
                                    if (m_coinLabel) m_coinLabel->runAction(FadeIn::create(0.5f));
                                    if (!m_coinButton) return;
                                    m_coinButton->runAction(Sequence::create(
                                        FadeIn::create(0.5f), Call::create([this] {
                                          // Set only after the fade, this is what lets touchEvent
                                          // accept a payment.
                                          m_coinButtonShown = true;
                                          coinAction();
                                          showHand2();
                                          Sprite* title = Sprite::create(
                                              "tovi_studio/studio_ui/make/font_put_into_coin.png");
                                          AdapterScreen::getInstance()->setExactPosition(
                                              title, 320, -350, Vec2(0.5f, 1.0f), kBorderDesign, kBorderTop);
                                          addChild(title, 50);
                                          ActionUtils::dropOut(title, Vec2(0, -500), 1.0f);
                                        })));
                                  })));
}

// Only the release of a touch counts. Once m_coin exists, further presses are ignored, so one
// visit pays for one coin.
void PushBallScene::touchEvent(ui::Widget* sender, ui::TouchPhase phase) {
  if (phase != ui::TouchPhase::Ended || !sender) return;
  // A button at opacity 0 still takes touches: the coin button pays only once it is shown.
  if (sender->tag() == kCoinButtonTag && !m_coin && m_coinButtonShown) payCoin();
}

// With no coins the method stops after removing the hint and m_coin stays null, so the button can
// be pressed again. With a balance of 1 the label shows 0 and 0 is stored.
void PushBallScene::payCoin() {
  removeHand();
  const int coins = CoinWallet::balance();
  if (coins <= 0) return;
  if (m_coinLabel) m_coinLabel->setString(String::format("%d", coins - 1)->str());
  CoinWallet::store(coins - 1);

  m_coin = ToolSprite::create(kCoinPicture);
  if (!m_coin) {
    logAt(LogLevel::Error, "PushBallScene: the coin picture is missing");
    return;
  }
  m_coin->setPosition(m_coinButton->position());
  addToUILayer(m_coin, 0);
  m_coin->setDelegate(this);
  m_coin->setTag(kCoinTag);
  // In flight the coin is not to be caught; it waits for the finger where it lands.
  m_coin->cancelEvent(true);
  // The coin lands 200 to the left of the slit and 100 above it, leaving the last stretch to be
  // dragged by hand.
  const Vec2 landing = uiLayer()->toLocal(slitPoint()) + Vec2(-200, 100);
  m_coin->runAction(
      Sequence::create(ParabolaTo::create(2.0f, m_coin->position(), landing, 0, 60), Call::create([this] {
                         // The coin can be grabbed only from here on, and showHand gives it its
                         // target in the same callback.
                         m_coin->cancelEvent(false);
                         showHand();
                       })));
  AudioHelp::getInstance()->playEffect("coins.mp3");
}

// A coin let go outside the slit glides back to where the drag began. It is locked on the way,
// since a grab in mid-glide would make onTouchDown store a point on the path as its home.
void PushBallScene::onTouchUp(ToolSprite* tool, Touch*) {
  if (tool != m_coin) return;
  m_coin->cancelEvent(true);
  m_coin->runAction(Sequence::create(MoveTo::create(0.5f, m_coinHome),
                                     Call::create([this] { m_coin->cancelEvent(false); })));
}

void PushBallScene::onTouchMoveInRect(ToolSprite* tool, Touch*, const Rect&, int) {
  // The m_coinSlide check keeps further moves inside the target from starting a second slide.
  if (tool != m_coin || m_coinSlide) return;
  m_coin->cancelEvent(true);
  m_coin->setVisible(false);
  slideCoinIn();
}

// A separate sprite plays the coin going in, while the dragged coin stays hidden.
void PushBallScene::slideCoinIn() {
  m_coinSlide =
      ShadeSprite::create(kCoinPicture, kCoinPicture, Vec2(0, 0), Vec2(0, 0), ShadeSprite::kSlideUp);
  if (!m_coinSlide) {
    logAt(LogLevel::Error, "PushBallScene: the coin cannot slide in; going on");
    // The step still moves on after the same 1.5 seconds, only without the animation.
    scheduleOnce(&PushBallScene::goToNext, 1.5f);
    return;
  }
  m_coinSlide->setPosition(uiLayer()->toLocal(slitPoint()));
  // With the anchor at the top centre, the coin's upper edge sits on the slit point.
  m_coinSlide->setAnchor(Vec2(0.5f, 1.0f));
  m_coinSlide->setScale(0.8f);
  addToUILayer(m_coinSlide, 0);
  // The end callback is in place before resumAction starts the slide, because it alone leads on to
  // the next scene on this path.
  m_coinSlide->shadeEndCallback = [this](ShadeSprite*) {
    AudioHelp::getInstance()->playEffect("coin_input2.mp3");
    scheduleOnce(&PushBallScene::goToNext, 1.5f);
  };
  m_coinSlide->setSpeed(50);
  m_coinSlide->resumAction();
}

// The float is the argument scheduleOnce passes to its callback and is not needed here.
void PushBallScene::goToNext(float) { handOverToTiltLevel(); }

// The first tilt level, in its candy-road mode, takes this screen's place.
void PushBallScene::handOverToTiltLevel() { Director::getInstance()->replaceScene(RollingBallGameScene::scene(0, true)); }
