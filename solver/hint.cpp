// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint.h"

#include "solver/auto_play.h"

namespace {

// The longest wait the solver makes between two moves is one moveless tick per cell already at
// home, as the row stage passes them, and one per column of the two-row stage; a failed walk in
// the corner starts that pass once more. Four ticks a cell cover all of it with room to spare,
// and a solver that has run out of moves (a column given up) stops here instead of freezing the
// window: the hint then moves nothing, as auto-play in that state moves nothing.
int TickLimit(const Game& g)
{
    return 4 * g.NumCols * g.NumRows;
}

} // namespace

void HintMove(Game& g)
{
    const int limit = TickLimit(g);
    for (int tick = 0; tick < limit; ++tick) {
        AutoPlayTick(g);
        if (g.Moved || g.Solved)
            return;
    }
}
