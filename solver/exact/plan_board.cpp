// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/plan_board.h"

#include "core/move_bound.h"

bool ReadPlanBoard(const Game& g, PlanBoard& board)
{
    return ReadPlanGrid(g, g.Board, board);
}

// Labels are read with 1-based row and column and packed 0-based in row order, with the blank as
// 0; MakePlanBoard then checks that every number appears once.
bool ReadPlanGrid(const Game& g, const LabelGrid& grid, PlanBoard& board)
{
    std::array<int, MaxPlanCells> cells{};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = grid[row][col];
            cells[std::size_t((row - 1) * g.NumCols + col - 1)] = label == BlankLabel ? 0 : label.TileNumber();
        }
    return MakePlanBoard(g.NumCols, g.NumRows, std::span(cells.data(), std::size_t(g.NumCols * g.NumRows)), board);
}

bool MakePlanBoard(int cols, int rows, std::span<const int> cells, PlanBoard& board)
{
    // The size is checked before anything is written, and Cols and Rows are set only after every
    // cell passes.
    if (cols < 3 || cols > 10 || rows < 3 || rows > 10 || int(cells.size()) != cols * rows)
        return false;
    std::array<bool, MaxPlanCells> seen{};
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const int tile = cells[cell];
        // With cells.size() values, each in 0 .. cells.size() - 1 and none repeated, every number
        // appears exactly once; a 3 x 3 board must hold 0 .. 8.
        if (tile < 0 || tile >= int(cells.size()) || seen[std::size_t(tile)])
            return false;
        seen[std::size_t(tile)] = true;
        board.Tiles[cell] = std::uint8_t(tile);
    }
    board.Cols = cols;
    board.Rows = rows;
    return true;
}

// Every slide exchanges the blank with a tile and moves the blank one cell, so the parity of the
// arrangement, the blank counted as a tile, always equals the parity of the blank's distance from its
// goal cell; on a board with two rows and columns or more that is all it takes.
bool IsSolvable(const PlanBoard& board)
{
    const int cells = board.Cols * board.Rows;
    // homeOf takes a cell to the goal cell of whatever is in it, which makes a permutation of the
    // cells.
    std::array<int, MaxPlanCells> homeOf{};
    for (int cell = 0; cell < cells; ++cell)
        homeOf[std::size_t(cell)] = board.Tiles[std::size_t(cell)] == 0 ? cells - 1
                                                                        : board.Tiles[std::size_t(cell)] - 1;

    int exchanges = 0;
    std::array<bool, MaxPlanCells> visited{};
    for (int cell = 0; cell < cells; ++cell) {
        int length = 0;
        // Each walk follows one cycle of that permutation from its first unvisited cell; a cycle
        // of length L takes L - 1 exchanges, and cells already visited give length 0.
        for (int at = cell; !visited[std::size_t(at)]; at = homeOf[std::size_t(at)], ++length)
            visited[std::size_t(at)] = true;
        if (length > 0)
            exchanges += length - 1;
    }

    const int blank = BlankCell(board);
    // The distance counts steps right and down to the last cell; on 4 columns and 4 rows, a blank
    // in cell 5 gives 2 + 2 = 4.
    const int blankDistance = (board.Cols - 1 - blank % board.Cols) + (board.Rows - 1 - blank / board.Cols);
    return exchanges % 2 == blankDistance % 2;
}

int BlankCell(const PlanBoard& board)
{
    int blank = 0;
    // The blank is always present, since MakePlanBoard requires 0 once.
    while (board.Tiles[std::size_t(blank)] != 0)
        ++blank;
    return blank;
}

int StepTarget(const PlanBoard& board, int blank, Step step)
{
    const int col = blank % board.Cols + step.Dx;
    const int row = blank / board.Cols + step.Dy;
    // Column and row are checked separately, so a step off one edge never wraps to the next row;
    // on 4 columns, cell 3 stepping right gives -1.
    return col < 0 || col >= board.Cols || row < 0 || row >= board.Rows ? -1 : row * board.Cols + col;
}

void MakeStep(PlanBoard& board, Step step)
{
    const int blank = BlankCell(board);
    const int target = StepTarget(board, blank, step);
    board.Tiles[std::size_t(blank)] = board.Tiles[std::size_t(target)];
    board.Tiles[std::size_t(target)] = 0;
}

int LowerBound(const PlanBoard& board)
{
    // Only the board's own cells are passed, not the whole array.
    return MovesLowerBound(board.Cols, board.Rows, std::span(board.Tiles).first(std::size_t(board.Cols * board.Rows)));
}
