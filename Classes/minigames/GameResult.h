#pragma once

// The mini-game result code: -1 none pending, 0 shooting game, 1 tilt levels, 2 puzzle. A game
// sets it when the player wins; the mini-game chooser pays for it and sets it back to -1.
extern int g_game_success;
