// SPDX-License-Identifier: GPL-3.0-or-later
// The line of tiles one click can slide: those between the blank and a tile in its row or column.
#pragma once

#include "core/game.h"

// The tiles from the blank's neighbour up to a tile in the blank's row or column, that tile
// included. Each slides `Way` into the blank in turn, the nearest first, and Count such moves leave
// the blank where the far tile stood.
struct TileLine {
    SlideWay Way = SlideWay::Left;
    int Count = 0; // 0 for a cell off the blank's row and column, or the blank's own cell
};

// The line from the blank to the tile in `cell`. Precondition: `cell` is on the board.
TileLine LineFromBlank(const Game& g, Cell cell);
