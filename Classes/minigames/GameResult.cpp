/*
 * Defines the one shared result code, starting with none pending.
 */
#include "minigames/GameResult.h"

int g_game_success = -1;
