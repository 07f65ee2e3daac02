// SPDX-License-Identifier: GPL-3.0-or-later
// Following a planned solution one move at a time, as the game makes every move.
#pragma once

#include "game.h"

// Slides the tile beside the blank, in the direction of the blank's step, into the blank, with its
// animation and the move count, through MoveTile.
// Precondition: the blank's step stays on the board.
void MakePlannedMove(Game& g, Step blankStep);
