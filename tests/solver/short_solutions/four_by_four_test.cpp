// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest solver on published 4 x 4 instances with known optimal lengths: some of the quickest of
// the hundred random instances that have been the standard test since 1985.
#include "solver/exact/shortest_tables.h"
#include "tests/solver/short_solutions/shortest_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

struct Instance {
    int Number;
    // As published: the blank is 0 and belongs top left, tile n in cell n.
    const char* Tiles;
    int Moves;
};

// Turning the board half round and renumbering each tile n as 16 - n makes the published goal ours,
// the blank bottom right, without changing any distance.
TileBoard FromPublishedNumbering(const char* text)
{
    std::istringstream in(text);
    std::vector<int> cells(16);
    for (int cell = 0; cell < 16; ++cell) {
        int tile = 0;
        in >> tile;
        cells[std::size_t(15 - cell)] = tile == 0 ? 0 : 16 - tile;
    }
    TileBoard board;
    EXPECT_TRUE(MakeTileBoard(4, 4, cells, board)) << text;
    return board;
}

TEST(FourByFour, PublishedInstancesInTheirKnownLengths)
{
    const Instance instances[] = {
        {55, "13 8 14 3 9 1 0 7 15 5 4 10 12 2 6 11", 41},
        {79, "0 1 9 7 11 13 5 3 14 12 4 2 8 6 10 15", 42},
        {42, "4 5 7 2 9 14 12 13 0 3 6 11 8 1 15 10", 42},
        {85, "4 7 13 10 1 2 9 6 12 8 14 5 3 0 11 15", 44},
        {12, "14 1 9 6 4 8 12 5 7 2 3 0 10 11 13 15", 45},
    };
    ShortestTables tables;
    ASSERT_TRUE(LoadShortestTables(tables, 4, 4, SharedCacheFolder(), NeverCancel).Ready);

    std::vector<Step> blankSteps;
    for (const Instance& instance : instances) {
        const TileBoard board = FromPublishedNumbering(instance.Tiles);
        ASSERT_EQ(FindShortestSolution(tables, board, blankSteps, NeverCancel), ShortestStatus::Found);
        EXPECT_EQ(int(blankSteps.size()), instance.Moves) << "instance " << instance.Number;
        const Replay replay = ReplayPlan(board, blankSteps);
        EXPECT_TRUE(replay.StayedOnBoard && replay.Solved) << "instance " << instance.Number;
        EXPECT_EQ(replay.MoveCount, instance.Moves) << "instance " << instance.Number;
    }
}

} // namespace
