// SPDX-License-Identifier: GPL-3.0-or-later
// Moves, slide steps and deals must not touch the heap: this binary counts every allocation.
#include "allocation_counter.h"
#include "board.h"
#include "board_text.h"
#include "deal.h"
#include "history.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shows the counter is in place: were it not, every "no allocation" below would pass unseen.
TEST(AllocationCounter, CountsAnAllocation)
{
    const long before = AllocationCount();
    std::vector<int> kept(100);
    EXPECT_GE(AllocationCount() - before, 1);
    EXPECT_EQ(kept.size(), 100u);
}

struct Allocations : ::testing::Test {
    RecordingView view;
    Game g{view};
};

TEST_F(Allocations, NoneForAMoveOrItsReport)
{
    SetBoard(g, 4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15");
    const long before = AllocationCount();
    std::int16_t col = 4, row = 4;
    MoveTile(g, col, row, g.BlankCol, g.BlankRow);
    col = 3;
    row = 3;
    MoveTile(g, col, row, g.BlankCol, g.BlankRow);
    ReportMove(g, Cell{3, 3}, Cell{3, 4});
    CheckSolved(g);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(view.TileMoves, 3);
}

TEST_F(Allocations, NoneForUndoOrRedo)
{
    SetBoard(g, 4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15");
    SetupLayout(g);
    SetBoard(g, 4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15");
    const long before = AllocationCount();
    std::int16_t col = 4, row = 4;
    MoveTile(g, col, row, g.BlankCol, g.BlankRow);
    UndoMove(g);
    RedoMove(g);
    UndoMove(g);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_FALSE(CanUndo(g));
    EXPECT_TRUE(CanRedo(g));
}

TEST_F(Allocations, NoneForAWholeDeal)
{
    g.NumCols = 10;
    g.NumRows = 10;
    const long before = AllocationCount();
    for (int deal = 0; deal < 5; ++deal)
        NewBoard(g);
    SetupLayout(g);
    EXPECT_EQ(AllocationCount() - before, 0);
}

} // namespace
