// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/plan/planned_move.h"

#include "core/board.h"

void MakePlannedMove(Game& g, Step blankStep)
{
    // The tile one blank step away slides into the blank, so the blank itself takes the step.
    Cell tile = Cell{g.BlankCol, g.BlankRow} + blankStep;
    MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
}

void PlannedTick(Game& g, ShortPlan& plan)
{
    g.Moved = false;
    if (plan.Made < plan.BlankSteps.size()) {
        // Made counts the steps already made; once it reaches the plan's size, later ticks move
        // nothing and only test for the solve.
        MakePlannedMove(g, plan.BlankSteps[plan.Made++]);
        g.Assisted = true;
    }
    CheckSolved(g);
    if (g.Solved)
        g.View.AutoPlayFinished();
}
