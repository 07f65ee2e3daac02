// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/tile_board.h"

#include "solver/exact/plan_board.h"

#include <algorithm>

bool ShortestSupported(int cols, int rows)
{
    // The size passes only with at least three columns and three rows and at most 16 cells in all:
    // 5 x 3 makes 15 and passes, 6 x 3 makes 18 and fails, and 4 x 2 fails on its rows.
    return cols >= 3 && rows >= 3 && cols * rows <= MaxShortestCells;
}

namespace {

// A board of the sizes served here is a plan board that fits in 16 cells: the same checks hold.
bool FitInto(const PlanBoard& plan, TileBoard& board)
{
    if (!ShortestSupported(plan.Cols, plan.Rows))
        return false;
    board.Cols = plan.Cols;
    board.Rows = plan.Rows;
    // Only the first Cols * Rows cells are copied; cells past them in board.Tiles keep whatever
    // they held.
    std::copy_n(plan.Tiles.begin(), plan.Cols * plan.Rows, board.Tiles.begin());
    return true;
}

} // namespace

bool ReadTileBoard(const Game& g, TileBoard& board)
{
    PlanBoard plan;
    // The size is checked first, so ReadPlanBoard never runs for a size that cannot be served.
    return ShortestSupported(g.NumCols, g.NumRows) && ReadPlanBoard(g, plan) && FitInto(plan, board);
}

bool MakeTileBoard(int cols, int rows, std::span<const int> cells, TileBoard& board)
{
    PlanBoard plan;
    return ShortestSupported(cols, rows) && MakePlanBoard(cols, rows, cells, plan) && FitInto(plan, board);
}

bool IsSolvable(const TileBoard& board)
{
    PlanBoard plan;
    plan.Cols = board.Cols;
    plan.Rows = board.Rows;
    std::copy_n(board.Tiles.begin(), board.Cols * board.Rows, plan.Tiles.begin());
    return IsSolvable(plan);
}

TileBoard Mirrored(const TileBoard& board)
{
    TileBoard mirrored;
    mirrored.Cols = board.Rows;
    mirrored.Rows = board.Cols;
    const int cells = board.Cols * board.Rows;
    for (int cell = 0; cell < cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        // Tile t belongs in cell t - 1, so it is renamed after where its home cell goes. On 4 x 3,
        // tile 2 (home cell 1) becomes MirroredCell(1, 4, 3) + 1 = 1 * 3 + 0 + 1 = 4.
        const int mirroredTile = tile == 0 ? 0 : MirroredCell(tile - 1, board.Cols, board.Rows) + 1;
        mirrored.Tiles[std::size_t(MirroredCell(cell, board.Cols, board.Rows))] = std::uint8_t(mirroredTile);
    }
    return mirrored;
}
