/*
 * Defines the cooking step's tables; makeTasteNum and makeTastePath pair up by index, so 27 gives
 * "mix1".
 */
#include "making/MakeTables.h"

std::array<std::string, 3> make_fruit;

const std::array<int, 9> makeTasteNum = {3, 8, 26, 27, 28, 29, 5, 11, 21};

const std::array<std::string, 9> makeTastePath = {"mix2", "mix2", "mix",  "mix1", "mix",
                                                  "mix",  "mix2", "mix1", "mix"};
