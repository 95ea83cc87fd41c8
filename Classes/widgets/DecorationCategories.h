#pragma once

#include <array>
#include <string>

// The decoration categories, their icon folder words, and how many items each holds.
extern const std::array<std::string, 4> DEC_ITEM;
extern const std::array<int, 4> DEC_ITEM_Num;
