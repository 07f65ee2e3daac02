// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver_state.h"

void ClearLocks(Game& g)
{
    // Cells count from 1, so only the board's own cells are cleared; entries outside 1 to NumRows
    // and 1 to NumCols keep their values.
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            g.Locked[row][col] = false;
}

void ResetSolver(Game& g)
{
    g.RowStage = {};
    g.TwoRowStage = false;
    g.TwoRow = {};
    g.IgnoreLocks = false;
    g.Arrived = false;
    ClearLocks(g);
}
