/*
 * Opens the two offers made on a locked item, each as a coloured layer added to the caller's
 * parent, and turns each layer's own close signals into one call of the caller's callback. The
 * gift house stays attached after closing, so its caller must remove it; the coins pop-up has two
 * separate ways to end.
 */
#include "progress/LockedItemOffers.h"

#include <string>

#include "engine/core/Log.h"
#include "progress/GiftLayer.h"
#include "shell/PlixPopLayer.h"

using namespace engine;

namespace {
constexpr int kOfferZ = 100;
}

GiftLayer* openGiftHouse(
    Node* parent, std::function<void(GiftLayer* house, const std::vector<ItemInfo>& unlocked)> closed) {
  GiftLayer* gift = GiftLayer::create(Rgba8(255, 255, 255, 60));
  if (!gift || !parent) return nullptr;
  gift->setAnchor(Vec2(0, 0));
  parent->addChild(gift, kOfferZ);
  // Passes the house itself along with the unlocked items, because the layer is not removed here.
  gift->closeCallback = [gift, closed](std::vector<ItemInfo> unlocked) {
    if (closed) closed(gift, unlocked);
  };
  return gift;
}

PopDialogLayer* showCoinsPopUp(Node* parent, std::function<void()> closed, const char* touchedLog) {
  PopDialogLayer* pop = PopDialogLayer::create(Rgba8(0, 0, 0, 180));
  if (!pop || !parent) return nullptr;
  pop->setIsDialog(true);
  pop->setAnchor(Vec2(0, 0));
  parent->addChild(pop, kOfferZ);
  pop->closeCallback = [pop, closed] {
    pop->removeFromParent();
    if (closed) closed();
  };
  const std::string touched = touchedLog ? touchedLog : "";
  // The text is captured as a std::string, so the caller's char pointer need not outlive this
  // function; null becomes empty and logs nothing.
  pop->setListener([closed, touched](PlixPopLayer* layer, PlixPopLayer::TouchEventType type) {
    if (type == PlixPopLayer::kEnded) {
      if (!touched.empty()) log("%s", touched.c_str());
      layer->removeFromParent();
      if (closed) closed();
    } else if (type == PlixPopLayer::kAutoClosed) {
      log("remove");
      if (closed) closed();
    }
  });
  return pop;
}
