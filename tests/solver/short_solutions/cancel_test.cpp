// SPDX-License-Identifier: GPL-3.0-or-later
// Cancelling: a load or a search stops when the flag is set, before it starts or while it runs, and
// leaves nothing half done behind.
#include "solver/exact/pattern_file.h"
#include "solver/exact/shortest_tables.h"
#include "tests/solver/short_solutions/shortest_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Sets the flag a little after it is made, from another thread, as the window would.
class LateCancel {
public:
    explicit LateCancel(std::chrono::milliseconds delay)
        : setter([this, delay] {
              std::this_thread::sleep_for(delay);
              Flag = true;
          })
    {}
    ~LateCancel() { setter.join(); }

    std::atomic<bool> Flag{false};

private:
    std::thread setter;
};

TEST(Cancel, SetBeforehandStopsLoadAndSearch)
{
    TemporaryFolder temporary;
    const std::atomic<bool> cancel{true};
    ShortestTables tables;
    EXPECT_FALSE(LoadShortestTables(tables, 3, 3, temporary.Path, cancel).Ready);
    EXPECT_TRUE(fs::is_empty(temporary.Path));

    ASSERT_TRUE(LoadShortestTables(tables, 3, 3, temporary.Path, NeverCancel).Ready);
    std::vector<Step> blankSteps{{1, 0}};
    EXPECT_EQ(FindShortestSolution(tables, TilesFromText(3, 3, "8 6 7 / 2 5 4 / 3 0 1"), blankSteps, cancel),
        ShortestStatus::Cancelled);
    EXPECT_TRUE(blankSteps.empty());
}

// The 4 x 4 tables take far longer to build than the 20 ms the cancel waits; it stops the build, and a table
// is stored only when it is whole.
TEST(Cancel, StopsATableBuild)
{
    TemporaryFolder temporary;
    ShortestTables tables;
    {
        LateCancel cancel(std::chrono::milliseconds(20));
        EXPECT_FALSE(LoadShortestTables(tables, 4, 4, temporary.Path, cancel.Flag).Ready);
    }
    EXPECT_TRUE(tables.Sets.empty());
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary.Path)) {
        PatternTable table;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "pattern-4x4-1-5-6-9-10-13.table") << name;
        const std::uint8_t tiles[] = {1, 5, 6, 9, 10, 13};
        EXPECT_TRUE(ReadPatternTable(table, entry.path(), 4, 4, tiles, NeverCancel)) << name;
    }
}

// A board that needs 78 moves keeps the search busy far longer than the cancel takes.
TEST(Cancel, StopsASearch)
{
    ShortestTables tables;
    ASSERT_TRUE(LoadShortestTables(tables, 4, 4, SharedCacheFolder(), NeverCancel).Ready);
    const TileBoard board = TilesFromText(4, 4, "0 15 14 13 / 12 11 10 9 / 8 7 6 5 / 4 3 2 1");
    std::vector<Step> blankSteps;
    LateCancel cancel(std::chrono::milliseconds(20));
    EXPECT_EQ(FindShortestSolution(tables, board, blankSteps, cancel.Flag), ShortestStatus::Cancelled);
    EXPECT_TRUE(blankSteps.empty());
}

// A pass cut short leaves open the positions between its start and where it stopped, which it never
// searched to the end: their bounds go with it. Here the pass, at the board's own distance, would have
// found a solution in about a tenth of a second, so that every open position's bound would be false; a
// pass after it still finds one, and a finished pass leaves the distance it found.
TEST(Cancel, APassCutShortKeepsOnlyWhatItProved)
{
    ShortestTables tables;
    ASSERT_TRUE(LoadShortestTables(tables, 4, 4, SharedCacheFolder(), NeverCancel).Ready);
    const TileBoard board = TilesFromText(4, 4, "10 13 4 14 / 5 8 6 15 / 7 12 11 1 / 3 2 9 0");
    constexpr int Distance = 60;
    ProvenBounds proven;
    StartProvenBounds(proven, 4, 4, 20);
    std::vector<Step> blankSteps;
    {
        LateCancel cancel(std::chrono::milliseconds(3));
        // A machine many times faster may finish the pass first; what it leaves must hold all the same.
        const WithinStatus status = FindSolutionWithin(tables, board, Distance, blankSteps, cancel.Flag, std::nullopt,
            &proven);
        EXPECT_NE(status, WithinStatus::NoneWithin);
    }
    EXPECT_LE(KnownMoves(proven, board), Distance);
    ASSERT_EQ(FindSolutionWithin(tables, board, Distance, blankSteps, NeverCancel, std::nullopt, &proven),
        WithinStatus::Found);
    EXPECT_EQ(KnownMoves(proven, board), Distance);
    EXPECT_EQ(FindSolutionWithin(tables, board, Distance - 2, blankSteps, NeverCancel, std::nullopt, &proven),
        WithinStatus::NoneWithin);
    EXPECT_EQ(FindSolutionWithin(tables, board, Distance, blankSteps, NeverCancel, std::nullopt, &proven),
        WithinStatus::Found);
    EXPECT_EQ(int(blankSteps.size()), Distance);
}

} // namespace
