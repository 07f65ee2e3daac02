// SPDX-License-Identifier: GPL-3.0-or-later
// What the tiles alone say of a board's shortest solution: no solution is shorter than the bound,
// and every solution has the parity of the tiles' distances from home.
#pragma once

#include <cstdint>
#include <span>

// The sum of the tiles' distances from home, and two moves for every tile that must step out of its
// home row or column to let the others there pass: no solution is shorter. `tiles` holds the cells
// in row order, the blank as 0; tile n belongs in cell n - 1, the blank in the last cell.
// Precondition: cols x rows cells of a board up to 10 x 10, each tile once and the blank once.
int MovesLowerBound(int cols, int rows, std::span<const std::uint8_t> tiles);

// True when `best` could be the fewest moves that solve the board, of the same cells as above.
bool BestIsPossible(int cols, int rows, std::span<const std::uint8_t> tiles, int best);
