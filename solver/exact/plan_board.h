// SPDX-License-Identifier: GPL-3.0-or-later
// A board of any size the game deals, up to 10 x 10, as the planner sees it: the tile number in every cell.
#pragma once

#include "core/game.h"

#include <array>
#include <cstdint>
#include <span>

constexpr int MaxPlanCells = 100;

struct PlanBoard {
    int Cols = 0;
    int Rows = 0;
    // Cells in row order, the blank as 0. Tile n belongs in cell n - 1, the blank in the last cell.
    std::array<std::uint8_t, MaxPlanCells> Tiles{};
    friend bool operator==(const PlanBoard&, const PlanBoard&) = default;
};

// The board in play; false when a cell holds no tile of its size.
bool ReadPlanBoard(const Game& g, PlanBoard& board);
// The same for another grid of the game's size, such as the board its game started from.
bool ReadPlanGrid(const Game& g, const LabelGrid& grid, PlanBoard& board);

// The board from tile numbers in row order, 0 for the blank; false unless the size is 3..10 each way and
// the numbers are every tile once and the blank once.
bool MakePlanBoard(int cols, int rows, std::span<const int> cells, PlanBoard& board);

// True when slides can bring the board to the goal.
bool IsSolvable(const PlanBoard& board);

// The sum of the tiles' distances from home, and two moves for every tile that must step out of its
// home row or column to let the others there pass: no solution is shorter.
int LowerBound(const PlanBoard& board);

// The cell of the blank.
int BlankCell(const PlanBoard& board);

// The cell the blank reaches by the step, or -1 off the board.
int StepTarget(const PlanBoard& board, int blank, Step step);

// Slides the tile beside the blank into it.
// Precondition: StepTarget(board, BlankCell(board), step) >= 0.
void MakeStep(PlanBoard& board, Step step);
