// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/auto_play.h"

#include "core/board.h"
#include "solver/row_stage.h"
#include "solver/two_row_stage.h"

void AutoPlayTick(Game& g)
{
    g.ProtectedLabel = NoTileLabel;
    g.Moved = false;
    if (!g.TwoRowStage)
        RowStageStep(g, g.BlankCol, g.BlankRow);
    // Tested again: the row stage's last call switches stages without a move, so the two-row stage
    // starts in the same tick and the tick still makes at most one move.
    if (g.TwoRowStage)
        TwoRowStageStep(g, g.BlankCol, g.BlankRow);
    if (g.Moved)
        g.Assisted = true;
    CheckSolved(g);
    if (g.Solved)
        g.View.AutoPlayFinished();
}
