// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the board in play can still be solved, wherever its blank stands.
#pragma once

#include "core/game.h"

#include <cstdint>
#include <span>

// True when sliding can turn the board into the goal. BoardMatchesGoal says whether it already is.
// Precondition: the board holds the goal's labels, each once, and the blank once.
bool CanBeSolved(const Game& g);

// The same for a board as cells in row order, the blank as 0, whose goal has the tiles in order
// and the blank last. Precondition: cols x rows cells, each tile once and the blank once.
bool CellsCanBeSolved(int cols, int rows, std::span<const std::uint8_t> cells);
