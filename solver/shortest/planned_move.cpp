// SPDX-License-Identifier: GPL-3.0-or-later
#include "planned_move.h"

#include "board.h"

void MakePlannedMove(Game& g, Step blankStep)
{
    // The tile sits one blank step away from the blank: the blank at (2, 3) stepping (1, 0) slides
    // the tile at (3, 3).
    Cell tile = Cell{g.BlankCol, g.BlankRow} + blankStep;
    MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
}
