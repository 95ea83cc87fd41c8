#pragma once

#include <array>
#include <string>

// The cooking step's tables.

// The fruit of plate n and of its pictures: the chosen ingredient names, copied in when the
// step is built.
extern std::array<std::string, 3> make_fruit;
// The flavours of more than one ingredient and the word of their stirring pictures.
extern const std::array<int, 9> makeTasteNum;
extern const std::array<std::string, 9> makeTastePath;
