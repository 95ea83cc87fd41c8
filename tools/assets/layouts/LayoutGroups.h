#pragma once

#include <vector>

#include "tools/assets/layouts/LayoutNodes.h"

// Every layout file the screens load, one function per group of screens.
namespace assets::layout {

std::vector<LayoutFile> homeLayouts();        // home
std::vector<LayoutFile> makingLayouts();      // flavour choice to pouring, fruit cutting and its tool chooser
std::vector<LayoutFile> giftLayouts();        // gift house
std::vector<LayoutFile> bubbleLayouts();      // chewing and blowing, photo panel
std::vector<LayoutFile> decorationLayouts();  // decoration and last screen
std::vector<LayoutFile> miniGameLayouts();    // chooser, mini-games and their pop-ups

std::vector<LayoutFile> allLayouts();

}  // namespace assets::layout
