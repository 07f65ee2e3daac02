// SPDX-License-Identifier: GPL-3.0-or-later
// Building a pattern table: every entry as a plain search over the tiles and the blank finds it, the
// threads that share each depth of the search change nothing in what it finds, and a cancel stops
// them all.
#include "solver/exact/pattern_table.h"
#include "tests/solver/short_solutions/shortest_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <thread>
#include <vector>

namespace {

struct Pattern {
    int Cols;
    int Rows;
    std::vector<std::uint8_t> Tiles;
};

class PatternBuild : public testing::TestWithParam<Pattern> {};

// The pattern's tiles' cells followed by the blank's cell.
using TilesAndBlank = std::vector<int>;

// For every placement of the pattern's tiles, the fewest moves of theirs that bring them home with
// the blank in the last cell, by a search over the tiles and the blank cell by cell: a step of the
// blank into a cell of no pattern tile costs nothing, one into a pattern tile's cell costs a move.
std::map<TilesAndBlank, int> FewestPatternMoves(const Pattern& pattern)
{
    const int cells = pattern.Cols * pattern.Rows;
    TilesAndBlank goal;
    for (const std::uint8_t tile : pattern.Tiles)
        goal.push_back(tile - 1);
    goal.push_back(cells - 1);
    std::map<TilesAndBlank, int> distance{{goal, 0}};
    std::deque<TilesAndBlank> queue{goal};
    while (!queue.empty()) {
        const TilesAndBlank state = queue.front();
        queue.pop_front();
        const int blank = state.back();
        const int col = blank % pattern.Cols;
        const int targets[] = {col > 0 ? blank - 1 : -1, col < pattern.Cols - 1 ? blank + 1 : -1, blank - pattern.Cols,
            blank + pattern.Cols};
        for (const int target : targets) {
            if (target < 0 || target >= cells)
                continue;
            TilesAndBlank next = state;
            next.back() = target;
            const auto tile = std::find(next.begin(), next.end() - 1, target);
            const int cost = tile != next.end() - 1 ? 1 : 0;
            if (cost == 1)
                *tile = blank;
            const int reached = distance.at(state) + cost;
            const auto known = distance.find(next);
            if (known != distance.end() && known->second <= reached)
                continue;
            distance[next] = reached;
            if (cost == 0)
                queue.push_front(next);
            else
                queue.push_back(next);
        }
    }
    std::map<TilesAndBlank, int> fewest;
    for (const auto& [state, moves] : distance) {
        const TilesAndBlank tiles(state.begin(), state.end() - 1);
        const auto known = fewest.find(tiles);
        if (known == fewest.end() || moves < known->second)
            fewest[tiles] = moves;
    }
    return fewest;
}

// The table moves the tiles of every placement at once, whatever order they stand in; the plain
// search moves one placement at a time.
TEST(PatternBuild, EveryEntryAsAPlainSearchFindsIt)
{
    for (const Pattern& pattern :
        {Pattern{3, 3, {1, 2, 3, 4}}, Pattern{3, 3, {5, 6, 7, 8}}, Pattern{4, 3, {3, 4, 7}}, Pattern{3, 3, {8}}}) {
        PatternTable table;
        ASSERT_TRUE(BuildPatternTable(table, pattern.Cols, pattern.Rows, pattern.Tiles, NeverCancel, 1));
        const std::map<TilesAndBlank, int> fewest = FewestPatternMoves(pattern);
        ASSERT_EQ(fewest.size(), table.Moves.size());
        const int tileCount = int(pattern.Tiles.size());
        for (const auto& [tiles, moves] : fewest) {
            PatternCells cellOf{};
            std::copy(tiles.begin(), tiles.end(), cellOf.begin());
            EXPECT_EQ(table.Moves[PatternRank(cellOf, tileCount, pattern.Cols * pattern.Rows)], moves)
                << pattern.Cols << "x" << pattern.Rows << " tile " << int(pattern.Tiles[0]) << "...";
        }
    }
}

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
    testing::Values(Pattern{4, 3, {1, 2, 5, 6, 9, 10}}, Pattern{4, 4, {2, 3, 4}}, Pattern{5, 3, {5, 10}},
        Pattern{3, 3, {8}}));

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
