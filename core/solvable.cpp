// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/solvable.h"

#include "core/deal.h"

#include <algorithm>

namespace {

int BlankRowOf(const Game& g, const LabelGrid& grid)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (grid[row][col] == BlankLabel)
                return row;
    return g.NumRows;
}

// Pairs of tiles out of order in row order, blank excluded. A board has at most 99 tiles, so
// comparing every pair is quick enough for a board read from text.
int InversionsOf(std::span<const std::uint8_t> cells)
{
    int pairs = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            pairs += cells[i] != 0 && cells[j] != 0 && cells[i] > cells[j] ? 1 : 0;
    return pairs;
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

// As above: the goal has no pair out of order and its blank in the last row.
bool CellsCanBeSolved(int cols, int rows, std::span<const std::uint8_t> cells)
{
    const std::span<const std::uint8_t> board = cells.first(std::size_t(cols * rows));
    int parity = InversionsOf(board);
    if (cols % 2 == 0) {
        const auto blank = std::find(board.begin(), board.end(), std::uint8_t(0));
        parity += int(blank - board.begin()) / cols - (rows - 1);
    }
    return parity % 2 == 0;
}
