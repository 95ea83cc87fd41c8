/*
 * Holds the fixed tables and the one writable array that the dough step shares, all with external
 * linkage so that they exist once however many sources read them.
 */
#include "making/MakeBatterTables.h"

#include "making/FlavourCatalogue.h"

using engine::Vec2;

std::array<std::string, 3> makeBatter_fruit;

const std::array<std::string, 30>& makeButterTastPath = tastPath;

// Matched by position with mixTaste: flavour 8 is entry 1, so its third piece takes
// mixTaste[1][2], chocolate. Reordering either table alone gives flavours the wrong words.
const std::array<int, 6> mixNum = {3, 8, 26, 27, 28, 29};

const std::array<std::array<std::string, 5>, 6> mixTaste = {{
    {"lemon", "grape", "blackcurrant", "lemon", "grape"},
    {"apple", "peach", "chocolate", "apple", "peach"},
    {"orange", "lime", "lemon", "orange", "lime"},
    {"orange", "cinnamon", "pineapple", "orange", "cinnamon"},
    {"sour_apple", "vanilla", "sour_apple", "vanilla", "sour_apple"},
    {"melon", "pineapple", "melon", "pineapple", "melon"},
}};

// Runs right to left while batterPos runs left to right, so equal indices do not mean neighbours.
const std::array<Vec2, 4> linePos = {Vec2(262, 26), Vec2(196, 26), Vec2(131, 26), Vec2(64, 26)};

const std::array<Vec2, 5> batterPos = {Vec2(23, 25), Vec2(90, 25), Vec2(148, 25), Vec2(204, 25),
                                       Vec2(259, 25)};

const std::array<Vec2, 5> cutBatterMovePos = {Vec2(156, 452), Vec2(229, 514), Vec2(363, 541), Vec2(488, 523),
                                              Vec2(581, 470)};

// Point order makes the edges: down the left side, along the bottom, up the right, and the last
// step, from x 88.7 to -91.8, closes the mouth.
const std::array<Vec2, 40> verts = {
    Vec2(-89.4f, 145.2f),  Vec2(-93.1f, 145.8f),  Vec2(-75, 114),        Vec2(-72.3f, 101.5f),
    Vec2(-79.8f, 86.3f),   Vec2(-93.2f, 72),      Vec2(-114.6f, 43.8f),  Vec2(-125.3f, 4.7f),
    Vec2(-127.4f, -16.8f), Vec2(-120.5f, -50.6f), Vec2(-107.7f, -67.3f), Vec2(-100.1f, -74.5f),
    Vec2(-86, -53),        Vec2(-67, -52),        Vec2(-47.5f, -48.8f),  Vec2(-37.5f, -49.9f),
    Vec2(-29.6f, -30.1f),  Vec2(-28.5f, -15.6f),  Vec2(-14.6f, -10.3f),  Vec2(2, -25.5f),
    Vec2(7.9f, -48.1f),    Vec2(20.7f, -26.9f),   Vec2(31.3f, -21.1f),   Vec2(42.7f, -19),
    Vec2(55.1f, -24.9f),   Vec2(65.5f, -39.4f),   Vec2(84.2f, -45.3f),   Vec2(99.8f, -55.3f),
    Vec2(112.9f, -48.2f),  Vec2(119, -40.9f),     Vec2(123.1f, -14.7f),  Vec2(122.5f, 14.4f),
    Vec2(113.8f, 43.8f),   Vec2(95.8f, 66.2f),    Vec2(78.5f, 86.9f),    Vec2(73.6f, 110.8f),
    Vec2(81.5f, 130.4f),   Vec2(86.3f, 139),      Vec2(88.7f, 142.7f),   Vec2(-91.8f, 145.8f),
};
