// SPDX-License-Identifier: GPL-3.0-or-later
// Building a pattern table: the threads that share each depth of the search change nothing in what it
// finds, and a cancel stops them all.
#include "pattern_table.h"
#include "shortest_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

struct Pattern {
    int Cols;
    int Rows;
    std::vector<std::uint8_t> Tiles;
};

class PatternBuild : public testing::TestWithParam<Pattern> {};

// Threads race to mark the same placements, and the depths they mark must not depend on who wins.
TEST_P(PatternBuild, SameTableWithAnyNumberOfThreads)
{
    const Pattern& pattern = GetParam();
    PatternTable alone;
    ASSERT_TRUE(BuildPatternTable(alone, pattern.Cols, pattern.Rows, pattern.Tiles, NeverCancel, 1));
    EXPECT_EQ(std::count(alone.Moves.begin(), alone.Moves.end(), 0), 1);
    EXPECT_EQ(std::count(alone.Moves.begin(), alone.Moves.end(), 0xFF), 0);

    for (const int threads : {2, 3}) {
        PatternTable shared;
        ASSERT_TRUE(BuildPatternTable(shared, pattern.Cols, pattern.Rows, pattern.Tiles, NeverCancel, threads));
        EXPECT_EQ(shared.Tiles, alone.Tiles);
        ASSERT_EQ(shared.Moves.size(), alone.Moves.size());
        EXPECT_TRUE(shared.Moves == alone.Moves) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(PatternBuild, PatternBuild,
                         testing::Values(Pattern{4, 3, {1, 2, 5, 6, 9, 10}}, Pattern{4, 4, {2, 3, 4}},
                                         Pattern{5, 3, {5, 10}}, Pattern{3, 3, {8}}));

// A cancel seen by the threads sharing a depth stops the build; none of them outlives the call.
TEST(PatternBuild, CancelStopsEveryThread)
{
    std::atomic<bool> cancel{false};
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancel = true;
    });
    PatternTable table;
    const std::uint8_t tiles[] = {1, 5, 6, 9, 10, 13};
    EXPECT_FALSE(BuildPatternTable(table, 4, 4, tiles, cancel, 2));
    setter.join();
}

} // namespace
