// SPDX-License-Identifier: GPL-3.0-or-later
// A board of at most 16 cells as the shortest solver sees it: the tile number in every cell.
#pragma once

#include "core/game.h"

#include <array>
#include <cstdint>
#include <span>

constexpr int MaxShortestCells = 16;

struct TileBoard {
    int Cols = 0;
    int Rows = 0;
    // Cells in row order, the blank as 0. Tile n belongs in cell n - 1, the blank in the last cell.
    std::array<std::uint8_t, MaxShortestCells> Tiles{};
    friend bool operator==(const TileBoard&, const TileBoard&) = default;
};

// True for the sizes whose shortest solutions are found: the game's sizes of at most 16 cells,
// 3 x 3, 4 x 3, 3 x 4, 5 x 3, 3 x 5 and 4 x 4.
bool ShortestSupported(int cols, int rows);

// The board in play; false when its size is not supported or a cell holds no tile of that size.
bool ReadTileBoard(const Game& g, TileBoard& board);

// The board from tile numbers in row order, 0 for the blank; false unless the size is supported and
// the numbers are every tile once and the blank once.
bool MakeTileBoard(int cols, int rows, std::span<const int> cells, TileBoard& board);

// True when slides can bring the board to the goal.
bool IsSolvable(const TileBoard& board);

// The cell that `cell` becomes when a board of `cols` x `rows` is mirrored in its main diagonal.
inline int MirroredCell(int cell, int cols, int rows)
{
    return cell % cols * rows + cell / cols;
}

// The board mirrored in its main diagonal, its tiles renamed so that the goal stays the goal: a
// 3 x 4 board becomes a 4 x 3 one that needs the same slides, rows and columns exchanged.
TileBoard Mirrored(const TileBoard& board);
