// SPDX-License-Identifier: GPL-3.0-or-later
// The plan is made once; following it, one move per tick, never touches the heap, and neither does a
// search whose plan fits in room made beforehand.
#include "solver/exact/shortest_tables.h"
#include "tests/solver/short_solutions/shortest_support.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortestAllocations, NoneWhileSearchingIntoRoomOrFollowingThePlan)
{
    ShortestTables tables;
    ASSERT_TRUE(LoadShortestTables(tables, 3, 5, SharedCacheFolder(), NeverCancel).Ready);
    const TileBoard board = TilesFromText(3, 5, "4 1 3 / 7 2 6 / 0 5 9 / 10 8 12 / 13 11 14");
    ShownGame shown(board);
    Game& g = shown.g;
    std::vector<Step> blankSteps;
    blankSteps.reserve(128);

    const long before = AllocationCount();
    const ShortestStatus status = FindShortestSolution(tables, board, blankSteps, NeverCancel);
    for (const Step step : blankSteps)
        MakePlannedMove(g, step);
    CheckSolved(g);
    const long counted = AllocationCount() - before;

    EXPECT_EQ(status, ShortestStatus::Found);
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(g.Solved);
    EXPECT_GE(g.MoveCount, 8);
}

// The window follows the plan one tick at a time, the last tick announcing the solve.
TEST(ShortestAllocations, NoneWhileTickingThroughAPlan)
{
    ShortestTables tables;
    ASSERT_TRUE(LoadShortestTables(tables, 3, 3, SharedCacheFolder(), NeverCancel).Ready);
    const TileBoard board = TilesFromText(3, 3, "8 6 7 / 2 5 4 / 3 0 1");
    ShownGame shown(board);
    Game& g = shown.g;
    ShortPlan plan;
    ASSERT_EQ(FindShortestSolution(tables, board, plan.BlankSteps, NeverCancel), ShortestStatus::Found);

    const long before = AllocationCount();
    while (!g.Solved && plan.Made < plan.BlankSteps.size())
        PlannedTick(g, plan);
    const long counted = AllocationCount() - before;

    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(g.MoveCount, 31);
}

} // namespace
