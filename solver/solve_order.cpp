// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solve_order.h"

// The row stage fills rows 1 to rows - 2; the two-row stage then fills columns 1 to cols - 2 of the
// last two rows, each column one placement of a pair, and leaves the 2 x 2 corner to the end.
int SolveGroupCount(int cols, int rows)
{
    return (rows - 2) + (cols - 2) + 1;
}

int SolveGroupOf(Cell home, int cols, int rows)
{
    if (home.Row <= rows - 2)
        return home.Row - 1;
    if (home.Col <= cols - 2)
        return (rows - 2) + (home.Col - 1);
    return SolveGroupCount(cols, rows) - 1;
}
