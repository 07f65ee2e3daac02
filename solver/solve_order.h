// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the classic solver brings the tiles home, as groups: each row but the last
// two, from the top; then the last two rows a column at a time, from the left; then the 2 x 2
// corner. The window colours tiles by it, so that a player can follow the same plan.
#pragma once

#include "core/cell.h"

// How many groups a board of cols x rows (each at least 2) falls into.
int SolveGroupCount(int cols, int rows);

// The group, counted from 0, of the tile whose home is `home` on a board of cols x rows.
// Precondition: home lies on the board.
int SolveGroupOf(Cell home, int cols, int rows);
