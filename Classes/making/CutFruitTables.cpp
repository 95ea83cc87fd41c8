/*
 * Holds constant lookup tables in pairs: row i of a name list and row i of the matching point list
 * belong to the same fruit, so entries must be added, removed or reordered in both together.
 */
#include "making/CutFruitTables.h"

using engine::Vec2;

// Four parts need three points: 200 / 4 gives a step of 50, hence 50, 100 and 150.
const std::array<std::string, 5> fruit_4_name = {"apple", "kiwi_fruit", "melon", "pineapple", "sour_apple"};
// The points only travel into a list nobody reads; these split a 200-wide fruit evenly.
const std::array<std::array<Vec2, 3>, 5> fruit_4_pos = {{
    {Vec2(50, 80), Vec2(100, 80), Vec2(150, 80)},
    {Vec2(50, 80), Vec2(100, 80), Vec2(150, 80)},
    {Vec2(50, 80), Vec2(100, 80), Vec2(150, 80)},
    {Vec2(50, 80), Vec2(100, 80), Vec2(150, 80)},
    {Vec2(50, 80), Vec2(100, 80), Vec2(150, 80)},
}};
const std::array<std::string, 10> fruit_3_name = {"lemon",     "lime",         "orange",   "pear",
                                                  "banana",    "blackcurrant", "cinnamon", "grape",
                                                  "mint_leaf", "watermelon"};
// Thirds of 200, rounded: 66.7 becomes 67 and 133.3 becomes 133.
const std::array<std::array<Vec2, 2>, 10> fruit_3_pos = {{
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
    {Vec2(67, 80), Vec2(133, 80)},
}};
const std::array<std::string, 5> fruit_2_name = {"vanilla", "strawberry", "raspberry", "peach", "fig"};
// One point at 200 / 2 = 100 makes two halves, so a row is a bare point.
const std::array<Vec2, 5> fruit_2_pos = {Vec2(100, 80), Vec2(100, 80), Vec2(100, 80), Vec2(100, 80),
                                         Vec2(100, 80)};
const Vec2 fruit_1_pos(145, 114);
