#include "DecorationFixture.h"
#include "engine/runtime/Director.h"
#include "shell/BaseLayer.h"
#include "shell/BaseScene.h"

using engine::Vec2;

namespace {

// Stands in for the last screen: borrows the stickers when it is built and gives them back
// on its back button, just before it pops.
class BorrowingLayer : public BaseLayer {
 public:
  static BorrowingLayer* create() { return engine::createObject<BorrowingLayer>(); }
  bool init() override { return BaseLayer::init() && loan.borrow(contentLayer(), 5); }
  void back() {
    loan.giveBack();
    SingleTon<SceneManager>::getInstance()->popScene();
  }
  DecorationLoan loan;
};

class BorrowingScene : public BaseScene {
 public:
  static BorrowingScene* create() { return engine::createObject<BorrowingScene>(); }
  bool init() override {
    if (!BaseScene::init()) return false;
    layer = BorrowingLayer::create();
    if (!layer) return false;
    addChild(layer);
    return true;
  }
  BorrowingLayer* layer = nullptr;  // not owned: child
};

using DecorationLoanTest = DecorationFixture;

TEST_F(DecorationLoanTest, TheLastScreenBorrowsTheStickersSwitchedOffAndTheScreenTakesThemBack) {
  enter();
  openCategory(1);
  tapItem(0);
  host->wait(0.6);
  host->tap(320, 900);  // outside the box: it closes, the category stays
  host->wait(1.5);
  FillMaterialModel* sticker = stickers().at(0);
  sticker->setRotation(30);
  sticker->setScale(1.2f);
  const Vec2 place = sticker->position();
  engine::Node* home = layer->getDecorations()->parent();

  BorrowingScene* last = BorrowingScene::create();
  SingleTon<SceneManager>::getInstance()->showScene(last);
  host->frames(2);
  ASSERT_EQ(runningScene(), last);
  EXPECT_EQ(layer->getDecorations()->parent(), last->layer->contentLayer());
  EXPECT_FALSE(sticker->isEnable());
  // A borrowed sticker cannot be dragged on the last screen.
  const Vec2 at = sticker->parent()->toWorld(place);
  host->drag(at.x, at.y, at.x + 80, at.y, 0.2);
  EXPECT_EQ(sticker->position(), place);

  last->layer->back();
  host->frames(2);
  ASSERT_EQ(runningScene(), layer->scene());
  EXPECT_EQ(layer->getDecorations()->parent(), home);
  EXPECT_TRUE(sticker->isEnable());
  EXPECT_EQ(sticker->position(), place);
  EXPECT_FLOAT_EQ(sticker->rotation(), 30);
  EXPECT_FLOAT_EQ(sticker->scale(), 1.2f);
  // The category left open is loaded into the strip again.
  EXPECT_EQ(layer->getStrip()->getDecType(), "sticker");
  EXPECT_EQ(layer->getOpenCategory(), 1);
}

TEST_F(DecorationLoanTest, ABorrowOutlivesTheDecorationScreenThatMadeTheLayer) {
  engine::RefPtr<DecorationLayer> screen(DecorationLayer::create());
  ASSERT_TRUE(screen);
  engine::Layer* stickersLayer = decorationLayer;
  stickersLayer->addChild(FillMaterialModel::create("images/dec/sticker/sticker1.png"), 10);
  engine::RefPtr<engine::Node> host2(engine::Node::create());
  DecorationLoan loan;
  ASSERT_TRUE(loan.borrow(host2.get(), 5));
  EXPECT_FALSE(loan.borrow(host2.get(), 5));  // one borrow at a time
  screen = nullptr;                           // the decoration screen goes first
  host->frames(1);                            // and the pool lets it go
  EXPECT_EQ(decorationLayer, nullptr);
  EXPECT_EQ(notEatLayer, nullptr);
  ASSERT_EQ(loan.layer(), stickersLayer);
  EXPECT_EQ(stickersLayer->childCount(), 1u);
  loan.giveBack();
  EXPECT_EQ(host2->childCount(), 0u);
  EXPECT_EQ(loan.layer(), nullptr);
  EXPECT_FALSE(loan.borrow(host2.get(), 5));  // nothing left to borrow
}

// A new decoration screen made while the old one is still alive (a replace builds the new
// scene first): the old one's end leaves the new one's layers shared and whole.
TEST_F(DecorationLoanTest, AnOldScreenEndingNeverClearsTheNewScreensLayer) {
  engine::RefPtr<DecorationLayer> old(DecorationLayer::create());
  engine::RefPtr<DecorationLayer> fresh(DecorationLayer::create());
  ASSERT_TRUE(old && fresh);
  EXPECT_EQ(decorationLayer, fresh->getDecorations());
  fresh->getDecorations()->addChild(FillMaterialModel::create("images/dec/card/card2.png"), 10);
  host->frames(1);
  const unsigned held = fresh->getDecorations()->refCount();
  old = nullptr;
  EXPECT_EQ(decorationLayer, fresh->getDecorations());
  EXPECT_NE(notEatLayer, nullptr);
  EXPECT_EQ(fresh->getDecorations()->refCount(), held);
  EXPECT_EQ(fresh->getDecorations()->childCount(), 1u);
}

TEST_F(DecorationLoanTest, EnteringTheDecorationAgainStartsANewEmptyLayer) {
  enter();
  openCategory(0);
  tapItem(3);
  host->wait(0.6);
  engine::Layer* first = decorationLayer;
  SingleTon<SceneManager>::getInstance()->enterDecScene();
  host->frames(2);
  layer = layerOf(runningScene());
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(decorationLayer, nullptr);
  EXPECT_EQ(decorationLayer, layer->getDecorations());
  EXPECT_EQ(decorationLayer->childCount(), 0u);
  EXPECT_EQ(g_lid_index, -1);
  EXPECT_TRUE(countLog("······················~DecorationLayer()") == 1 || first != decorationLayer);
}

}  // namespace
