// SPDX-License-Identifier: GPL-3.0-or-later
// The solver must not touch the heap: this binary counts every allocation over whole solves.
#include "core/deal.h"
#include "solver/auto_play.h"
#include "solver/hint.h"
#include "solver/solver_state.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

namespace {

TEST(SolverAllocations, NoneOverWholeSolves)
{
    RecordingView view;
    // The closing message is recorded in a vector; its room is made before counting starts.
    Game g{view};
    g.Random.Repeat(7);
    const std::int16_t sizes[][2] = {{10, 10}, {3, 10}, {10, 3}, {5, 4}};

    long ticks = 0;
    int solved = 0;
    const long before = AllocationCount();
    for (const auto& size : sizes) {
        g.NumCols = size[0];
        g.NumRows = size[1];
        NewBoard(g);
        g.BlankCol = g.NumCols;
        g.BlankRow = g.NumRows;
        g.Solved = false;
        ResetSolver(g);
        for (int tick = 0; tick < 20000 && !g.Solved; ++tick, ++ticks)
            AutoPlayTick(g);
        solved += g.Solved;
    }
    const long counted = AllocationCount() - before;

    EXPECT_EQ(counted, 0);
    EXPECT_EQ(solved, 4);
    EXPECT_GT(ticks, 3000);
    EXPECT_EQ(view.AutoPlayFinishes, 4);
}

// Hints over a whole solve, as a player pressing H until the board is done.
TEST(SolverAllocations, NoneForHints)
{
    RecordingView view;
    Game g{view};
    g.Random.Repeat(11);
    g.NumCols = 6;
    g.NumRows = 5;
    NewBoard(g);
    g.BlankCol = g.NumCols;
    g.BlankRow = g.NumRows;
    g.Solved = false;
    ResetSolver(g);

    int hints = 0;
    const long before = AllocationCount();
    for (; hints < 5000 && !g.Solved; ++hints)
        HintMove(g);
    const long counted = AllocationCount() - before;

    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(g.Solved);
    EXPECT_GT(hints, 100);
}

} // namespace
