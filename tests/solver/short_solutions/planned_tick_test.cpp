// SPDX-License-Identifier: GPL-3.0-or-later
// A planned solve ticked as auto-play ticks the classic one: a move per tick, and the last move ends
// the game as auto-play's last move does.
#include "solver/exact/shortest_tables.h"
#include "tests/solver/short_solutions/shortest_support.h"

#include <gtest/gtest.h>

namespace {

class PlannedTickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadShortestTables(tables, 4, 3, SharedCacheFolder(), NeverCancel).Ready);
        SetBoard(g, 4, 3, Worked);
        view.PlaceTiles(g);
        g.MoveCount = 0;
        ASSERT_EQ(FindShortestSolution(tables, TilesFromText(4, 3, Worked), plan.BlankSteps, NeverCancel),
            ShortestStatus::Found);
    }

    // The classic solver's fourteen moves are already the fewest.
    static constexpr const char* Worked = "1 2 3 4 / 5 8 7 11 / 9 10 6 0";
    ShortestTables tables;
    RecordingView view;
    Game g{view};
    ShortPlan plan;
};

TEST_F(PlannedTickTest, EachTickMakesOneMoveAndTheLastAnnouncesTheSolve)
{
    ASSERT_EQ(plan.BlankSteps.size(), 14u);
    for (std::size_t tick = 1; tick <= plan.BlankSteps.size(); ++tick) {
        PlannedTick(g, plan);
        EXPECT_TRUE(g.Moved) << tick;
        EXPECT_EQ(g.MoveCount, int(tick));
        EXPECT_EQ(plan.Made, tick);
        EXPECT_EQ(g.Solved, tick == plan.BlankSteps.size()) << tick;
    }
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 5 6 7 8 / 9 10 11 0");
    EXPECT_EQ(view.FinishedShows, 1);
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

// A plan followed to its end leaves nothing more to do: a tick then moves no tile.
TEST_F(PlannedTickTest, APlanAtItsEndMovesNothing)
{
    plan.BlankSteps.resize(3);
    for (int tick = 0; tick < 3; ++tick)
        PlannedTick(g, plan);
    const std::string before = BoardText(g);

    PlannedTick(g, plan);

    EXPECT_FALSE(g.Moved);
    EXPECT_EQ(g.MoveCount, 3);
    EXPECT_EQ(BoardText(g), before);
    EXPECT_FALSE(g.Solved);
    EXPECT_EQ(view.AutoPlayFinishes, 0);
}

} // namespace
