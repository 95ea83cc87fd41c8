/*
 * Defines two parallel tables read with one index: entry 2 pairs "card" with 29.
 */
#include "widgets/DecorationCategories.h"

const std::array<std::string, 4> DEC_ITEM = {"lid", "sticker", "card", "extras"};
const std::array<int, 4> DEC_ITEM_Num = {30, 30, 29, 30};
