// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solvable.h"

#include "core/deal.h"

namespace {

int BlankRowOf(const Game& g, const LabelGrid& grid)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (grid[row][col] == BlankLabel)
                return row;
    return g.NumRows;
}

} // namespace

// The deal's parity rule, for a blank anywhere. A sideways move leaves the tiles in row order as
// they were; an upward or downward one carries a tile past the NumCols - 1 tiles between, which
// turns the inversion count's parity exactly when the width is even. So on an even width the
// blank's row distance from its goal row joins the difference of the counts.
bool CanBeSolved(const Game& g)
{
    const InversionCounts counts = CountInversions(g);
    int parity = counts.Board - counts.Goal;
    if (g.NumCols % 2 == 0)
        parity += BlankRowOf(g, g.Board) - BlankRowOf(g, g.Goal);
    return parity % 2 == 0;
}
