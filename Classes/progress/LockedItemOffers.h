#pragma once

#include <functional>
#include <vector>

#include "progress/PopGetGiftLayer.h"

class GiftLayer;
class PopDialogLayer;
namespace engine {
class Node;
}

// What a tap on a locked item offers: the gift house, or, short of coins, the pop-up that
// points to the mini-games. Each is added to `parent` at z 100 and hands itself and what
// happened to `closed` once; the pop-up also removes itself then. Null when it could not be
// made (nothing was added and `closed` is never called).
GiftLayer* openGiftHouse(engine::Node* parent,
                         std::function<void(GiftLayer* house, const std::vector<ItemInfo>& unlocked)> closed);
// `touchedLog`, when given, is logged when a touch on the pop-up closes it.
PopDialogLayer* showCoinsPopUp(engine::Node* parent, std::function<void()> closed,
                               const char* touchedLog = nullptr);
