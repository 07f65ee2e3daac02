// SPDX-License-Identifier: GPL-3.0-or-later
// A game read from a line of text made the game in play, as a file opened is.
#pragma once

#include "core/game_line.h"

class GamePlay;

// The game on the board is dropped without a question, as for File > Open; nothing is opened while
// the game items are dead, during auto-play. The line's moves are made, ready to be taken back; a
// deal code alone is dealt as Deal from Code deals it.
void OpenGameLine(GamePlay& play, const GameLine& line);
