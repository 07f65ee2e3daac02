// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_start.h"

#include "core/board.h"

void RestartFromTheStart(Game& g)
{
    const LabelGrid start = g.StartBoard;
    const std::int16_t best = g.StartBest;
    SetupLayout(g);
    g.Board = start;
    MakeBoardTheStart(g);
    g.StartBest = best;
    // The player has seen the board before: the time it takes now proves no speed.
    g.Assisted = true;
}

void MakeBoardTheStart(Game& g)
{
    g.StartBoard = g.Board;
    g.StartMoveCount = g.MoveCount;
    g.StartBest = -1;
}
