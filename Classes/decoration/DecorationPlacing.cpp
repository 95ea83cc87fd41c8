// What a tap on a strip item and the secret button place on the bottle.
#include <cstdlib>

#include "decoration/DecorationLayer.h"
#include "decoration/DecorationShared.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "progress/CoinWallet.h"
#include "progress/GiftLayer.h"
#include "progress/LockedItemOffers.h"
#include "progress/TaskItemController.h"
#include "shell/AdapterScreen.h"
#include "shell/AudioHelp.h"
#include "shell/PlixPopLayer.h"
#include "widgets/FillMaterialModel.h"
#include "widgets/UnitScrollView.h"

using namespace engine;

namespace {
constexpr int kLidCategory = 0;
constexpr int kExtrasCategory = 3;
constexpr float kFlight = 0.5f;
// Where a lid flies to on the bottle, and where it then rests.
const Vec2 kLidTarget(182, 454);
const Vec2 kLidRest(189, 454);

// Gives 0 to choices - 1, so choices must be above zero.
long randomBelow(long choices) { return lrand48() % choices; }

float finalScaleOf(int category) { return category == kExtrasCategory ? 0.8f : 1.0f; }

// Stickers may go anywhere from 100 points above the visible bottom edge upwards.
Rect stickerMoveRect() {
  // The rectangle keeps the full visible height after being raised, so it reaches 100 points past
  // the top: a 640 by 960 view at the origin allows y from 100 to 1060.
  const Director* director = Director::getInstance();
  const Vec2 origin = director->getVisibleOrigin();
  const Size visible = director->getVisibleSize();
  return Rect(origin.x, origin.y + 100, visible.width, visible.height);
}

// A node's position is in its parent's space; without a parent it is returned unchanged.
Vec2 worldPositionOf(const Node* node) {
  return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}
}  // namespace

void DecorationLayer::enableGrid() { unitScrollView->setEnable(true); }

// Places the tapped item, or offers a way to unlock it. The strip is disabled before either path,
// and every outcome has to end in enableGrid, or the strip stays dead.
void DecorationLayer::onUnitCallback(int, MenuItem* item, int index) {
  AudioHelp::getInstance()->playEffect("add.mp3");
  const int category = m_pIndex;
  log("----->m_pIndex  %d", category);
  // Also stops -1, no category, before it is used as an index.
  if (category < 0 || category >= static_cast<int>(DEC_ITEM.size()) || !item) return;
  if (index < 0 || index >= DEC_ITEM_Num[static_cast<size_t>(category)]) {
    logAt(LogLevel::Warn, "DecorationLayer: no %s %d", DEC_ITEM[static_cast<size_t>(category)].c_str(),
          index);
    return;
  }
  const std::string& word = DEC_ITEM[static_cast<size_t>(category)];
  if (!TaskItemController::getInstance()->isItemTaskUnLocked(word, index)) {
    unitScrollView->setEnable(false);
    // A locked item leads to the gift house from 8 coins upwards, and to the coins pop-up below
    // that.
    if (CoinWallet::balance() >= kGiftHouseCoins) {
      openGiftHouse();
    } else {
      log("do task");
      showCoinsPopUp();
    }
    return;
  }
  unitScrollView->setEnable(false);
  // The item's world place is taken because the flight runs in another layer with its own
  // coordinates.
  const Vec2 from = worldPositionOf(item);
  if (category == kLidCategory) {
    flyLid(index, from);
  } else {
    placeSticker(category, index, from);
  }
}

void DecorationLayer::openGiftHouse() {
  auto closed = [this](GiftLayer* house, const std::vector<ItemInfo>& unlocked) {
    onGiftHouseClosed(house, unlocked);
  };
  // The leading colons pick the free function, which this method's own name would hide. When it
  // reports false, the strip is given back here instead of in the closing callback.
  if (!::openGiftHouse(uiLayer(), closed)) enableGrid();
}

void DecorationLayer::onGiftHouseClosed(Node* giftHouse, const std::vector<ItemInfo>& unlocked) {
  enableGrid();
  giftHouse->removeFromParent();
  showCoins();
  // With no category there is no strip to refresh and no valid index for the comparison below.
  if (m_pIndex == -1) return;
  // Only items of the open category change its strip; flavours and machines share index numbers.
  for (const ItemInfo& won : unlocked) {
    if (won.name == DEC_ITEM[static_cast<size_t>(m_pIndex)]) {
      // One reload refreshes the whole strip, so the first match ends the search.
      unitScrollView->loadingUnitScrollViewWithType(m_pIndex);
      return;
    }
  }
}

void DecorationLayer::showCoinsPopUp() {
  if (!::showCoinsPopUp(this, [this] { enableGrid(); })) enableGrid();
}

void DecorationLayer::placeSticker(int category, int index, Vec2 from) {
  // Gives 0, 45, 90 or 135, so stickers rest at a design x from 280 to 415 and do not all cover
  // each other.
  const float spread = static_cast<float>(randomBelow(4) * 45);
  FillMaterialModel* sticker = FillMaterialModel::create(decorationPicture(category, index).c_str());
  if (!sticker) {
    logAt(LogLevel::Error, "DecorationLayer: the sticker frame is missing; nothing placed");
    // flySticker, which normally gives the strip back, is not reached on this path.
    enableGrid();
    return;
  }
  AdapterScreen::getInstance()->setExactPosition(sticker, 280 + spread, 480, Vec2(0.5f, 0.5f), kBorderDesign,
                                                 kBorderDesign);
  ownDecorations->addChild(sticker, 10);
  sticker->setScale(0);
  if (category == kExtrasCategory) {
    // Extras alternate sides: when the count becomes 1 the sticker shifts 200 to the right, at 2
    // it shifts 200 to the left.
    ++extrasCount;
    sticker->setPositionX(sticker->positionX() + (extrasCount % 2 == 1 ? 200.f : -200.f));
  }
  sticker->setMoveRect(stickerMoveRect());
  flySticker(sticker, from, finalScaleOf(category));
}

// The sticker must already have its parent and its resting position: the position is read here as
// the flight's goal, and the parent converts the world start point.
void DecorationLayer::flySticker(Node* sticker, Vec2 from, float finalScale) {
  const Vec2 rest = sticker->position();
  sticker->runAction(
      Sequence::create(Place::create(sticker->parent()->toLocal(from)),
                       Spawn::create(MoveTo::create(kFlight, rest), ScaleTo::create(kFlight, finalScale))));
  // The landing is the screen's, not the sticker's: a sticker deleted or reset in flight
  // still gives the strip back.
  const Vec2 landing = worldPositionOf(sticker);
  // The delay equals the flight time, so the stars and the strip's return coincide with the
  // landing.
  runAction(Sequence::create(Delay::create(kFlight), Call::create([this, landing] {
                               enableGrid();
                               starLanding(landing);
                             })));
}

// A temporary sprite on the screen makes the flight and then removes itself; the lasting lid is
// set on the bottle by onLidLanded.
void DecorationLayer::flyLid(int index, Vec2 from) {
  Sprite* flying = Sprite::create(decorationPicture(kLidCategory, index));
  flying->setPosition(toLocal(from));
  addChild(flying, 10);
  flying->setScale(0);
  // The target is a point on the bottle, so it goes through world space into this layer's space,
  // where the flying sprite lives.
  const Vec2 target = toLocal(bottle->toWorld(kLidTarget));
  flying->runAction(
      Sequence::create(Spawn::create(ScaleTo::create(kFlight, 1.0f), MoveTo::create(kFlight, target)),
                       RemoveSelf::create(), Call::create([this, index] { onLidLanded(index); })));
}

// The bottle has a single lid sprite: the first landing creates it, and later ones only swap its
// picture, so lids never pile up.
void DecorationLayer::onLidLanded(int index) {
  enableGrid();
  if (!lidSprite) {
    lidSprite = Sprite::create(decorationPicture(kLidCategory, index));
    lidSprite->setPosition(kLidRest);
    bottle->addChild(lidSprite, 10);
  } else {
    lidSprite->setTextureFile(decorationPicture(kLidCategory, index));
  }
  g_lid_index = index;
  starLanding(bottle->toWorld(kLidTarget));
}

void DecorationLayer::starLanding(Vec2 at) {
  ParticleSystem* stars = ParticleSystem::create("particle/decorateParticle.plist");
  stars->setPosition(toLocal(at));
  // The effect is added anew for each landing and removes itself when finished, so nothing else
  // has to keep track of it.
  stars->setRemoveWhenDone(true);
  addChild(stars, 30);
  AudioHelp::getInstance()->playEffect("all star .mp3");
}

// Sends out one lid and up to one sticker for each of categories 1 to 3, from the places of their
// category buttons. Indexes run from 10 to 28, and unlike a strip tap this does not ask whether
// the item is unlocked.
void DecorationLayer::sercretChoose() {
  unitScrollView->setEnable(false);
  flyLid(static_cast<int>(randomBelow(19) + 10), decBtnPos[kLidCategory]);
  for (int category = 1; category <= kExtrasCategory; ++category) {
    const int index = static_cast<int>(randomBelow(19) + 10);
    unitScrollView->setEnable(false);
    // x falls on tens from 100 to 590, and y on the next line from 300 to 790, in design points.
    const float x = static_cast<float>(randomBelow(50) * 10 + 100);
    const float y = static_cast<float>(randomBelow(50) * 10 + 300);
    FillMaterialModel* sticker = FillMaterialModel::create(decorationPicture(category, index).c_str());
    // Skipping a sticker does not leave the strip disabled, as the lid's landing enables it too.
    if (!sticker) continue;
    AdapterScreen::getInstance()->setExactPosition(sticker, x, y, Vec2(0.5f, 0.5f), kBorderDesign,
                                                   kBorderDesign);
    ownDecorations->addChild(sticker, 10);
    sticker->setScale(0);
    sticker->setMoveRect(stickerMoveRect());
    flySticker(sticker, decBtnPos[static_cast<size_t>(category)], finalScaleOf(category));
  }
}
