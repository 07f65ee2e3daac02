// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"
#include "core/deal.h"
#include "tests/support/board_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Each test gets its own RecordingView and a Game built on it, so the view's counters reflect only
// that test's calls.
struct DealTest : ::testing::Test {
    RecordingView view;
    Game g{view};
};

// Adds the Goal side of CountInversionsAfter over every cell in row order. This is the reference
// that the whole-board CountInversions(g).Goal must match.
int SumOfGoalCounts(const Game& g)
{
    int sum = 0;
    for (std::int16_t row = 1; row <= g.NumRows; ++row)
        for (std::int16_t col = 1; col <= g.NumCols; ++col)
            sum += CountInversionsAfter(g, col, row).Goal;
    return sum;
}

// Same as SumOfGoalCounts, but adds the Board side.
int SumOfBoardCounts(const Game& g)
{
    int sum = 0;
    for (std::int16_t row = 1; row <= g.NumRows; ++row)
        for (std::int16_t col = 1; col <= g.NumCols; ++col)
            sum += CountInversionsAfter(g, col, row).Board;
    return sum;
}

struct GoalCountCase {
    std::int16_t cols;
    std::int16_t rows;
    int goalCount;
};

class GoalCount : public DealTest, public ::testing::WithParamInterface<GoalCountCase> {};

// Two-digit labels sort before the one-digit labels with a larger first digit, so the goal
// itself has pairs out of text order.
TEST_P(GoalCount, CountsTheGoalsPairsOutOfTextOrder)
{
    g.NumCols = GetParam().cols;
    g.NumRows = GetParam().rows;
    SetGoal(g);
    // Board is a copy of Goal, so both counts must agree. CheckParity must accept the goal itself
    // even where its count is not zero.
    g.Board = g.Goal;
    EXPECT_EQ(SumOfGoalCounts(g), GetParam().goalCount);
    EXPECT_EQ(SumOfBoardCounts(g), GetParam().goalCount);
    EXPECT_EQ(CountInversions(g).Goal, GetParam().goalCount);
    EXPECT_EQ(CountInversions(g).Board, GetParam().goalCount);
    EXPECT_TRUE(CheckParity(g));
}

// For 4 x 3, "10" and "11" each come after the eight labels 2 to 9 yet sort before them: 2 × 8 =
// 16. For 5 x 5, labels 10 to 19 each give 8 and labels 20 to 24 each give 7: 80 + 35 = 115.
INSTANTIATE_TEST_SUITE_P(Sizes, GoalCount,
    ::testing::Values(GoalCountCase{3, 3, 0}, GoalCountCase{4, 3, 16}, GoalCountCase{3, 4, 16}, GoalCountCase{4, 4, 48},
        GoalCountCase{5, 5, 115}, GoalCountCase{10, 3, 150}, GoalCountCase{3, 10, 150}, GoalCountCase{10, 10, 360}),
    [](const auto& info) { return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows); });

struct ParityCase {
    int size;
    const char* board;
    int boardCount;
    bool solvable;
};

class Parity : public DealTest, public ::testing::WithParamInterface<ParityCase> {};

TEST_P(Parity, AcceptsExactlyTheEvenDifferences)
{
    SetBoard(g, GetParam().size, GetParam().size, GetParam().board);
    EXPECT_EQ(SumOfBoardCounts(g), GetParam().boardCount);
    EXPECT_EQ(CountInversions(g).Board, GetParam().boardCount);
    EXPECT_EQ(CheckParity(g), GetParam().solvable);
}

// The 4 x 4 goal counts 48. Boards counting 46 or 48 differ from it by an even amount and are
// accepted; 47 and 49 are refused. On 3 x 3 the goal counts 0, so a count of 1 is refused and 2 or
// 28 are accepted.
INSTANTIATE_TEST_SUITE_P(Boards, Parity,
    ::testing::Values(ParityCase{3, "2 1 3 / 4 5 6 / 7 8 0", 1, false}, ParityCase{3, "2 3 1 / 4 5 6 / 7 8 0", 2, true},
        ParityCase{3, "8 7 6 / 5 4 3 / 2 1 0", 28, true},
        ParityCase{4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 15 14 0", 49, false},
        ParityCase{4, "1 2 3 4 / 5 6 7 8 / 10 9 11 12 / 13 14 15 0", 47, false},
        ParityCase{4, "1 2 3 4 / 5 6 7 8 / 10 11 9 12 / 13 14 15 0", 46, true},
        ParityCase{4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0", 48, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DealTest, CountsOnlyLaterCellsAndSkipTheBlank)
{
    SetBoard(g, 3, 3, "8 7 6 / 5 4 3 / 2 1 0");
    // The 8 at (1, 1) is larger than each of the seven tiles after it. The blank at (3, 3) adds
    // nothing.
    EXPECT_EQ(CountInversionsAfter(g, 1, 1).Board, 7);
    EXPECT_EQ(CountInversionsAfter(g, 3, 1).Board, 5); // the scan wraps to row 2
    EXPECT_EQ(CountInversionsAfter(g, 2, 3).Board, 0);
    EXPECT_EQ(CountInversionsAfter(g, 3, 3).Board, 0);
    // No cell follows the last cell, so its Goal count is 0 as well.
    EXPECT_EQ(CountInversionsAfter(g, 3, 3).Goal, 0);
}

struct OddLabel {
    int col;
    int row;
    Label label;
};

struct OddBoard {
    int cols;
    int rows;
    const char* board;
    std::vector<OddLabel> labels;
};

class WholeBoardCount : public DealTest, public ::testing::WithParamInterface<OddBoard> {};

// The whole-board count must give the sums of the cell-by-cell counts on any grid, also ones that
// no deal makes: the blank elsewhere or several times, a label twice, labels that are no tile.
TEST_P(WholeBoardCount, EqualsTheCellByCellSums)
{
    SetBoard(g, GetParam().cols, GetParam().rows, GetParam().board);
    // These overrides run after SetBoard, putting labels that are not tile numbers into chosen
    // cells.
    for (const OddLabel& odd : GetParam().labels)
        g.Board[odd.row][odd.col] = odd.label;
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(CountInversions(g).Board, SumOfBoardCounts(g)) << BoardText(g);
        EXPECT_EQ(CountInversions(g).Goal, SumOfGoalCounts(g)) << BoardText(g);
        // Swapping Board and Goal repeats both checks with each grid on the other side, so every
        // odd grid is also counted as a goal.
        std::swap(g.Board, g.Goal);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, WholeBoardCount,
    ::testing::Values(OddBoard{3, 3, "1 2 3 / 4 0 6 / 7 8 5", {}}, OddBoard{3, 3, "9 9 1 / 9 2 3 / 4 5 0", {}},
        OddBoard{3, 3, "0 3 0 / 2 0 1 / 0 0 0", {}}, OddBoard{4, 3, "12 11 10 9 / 8 7 6 5 / 4 3 2 1", {}},
        OddBoard{4, 3, "1 2 3 4 / 5 6 7 8 / 9 10 11 0",
            {{2, 1, NoTileLabel}, {4, 2, Label("")}, {1, 3, Label("A")}, {3, 3, NoTileLabel}}},
        OddBoard{10, 3,
            "30 29 28 27 26 25 24 23 22 21 / 20 19 18 17 16 15 14 13 12 11 / "
            "10 9 8 7 6 5 4 3 2 1",
            {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DealTest, WholeBoardCountEqualsTheCellByCellSumsOnShuffles)
{
    for (auto [cols, rows] : {std::pair{3, 3}, {4, 3}, {5, 5}, {7, 7}, {10, 3}, {3, 10}, {10, 10}}) {
        g.NumCols = std::int16_t(cols);
        g.NumRows = std::int16_t(rows);
        // A stream seeded the same way on every run gives the same 50 shuffles per size each time.
        DealStream stream(cols, rows, 777);
        for (int shuffle = 0; shuffle < 50; ++shuffle) {
            ShuffleBoard(g, stream);
            EXPECT_EQ(CountInversions(g).Board, SumOfBoardCounts(g)) << BoardText(g);
            EXPECT_EQ(CountInversions(g).Goal, SumOfGoalCounts(g)) << BoardText(g);
        }
    }
}

// Seeds both g.Random.Repeat and DealStream here. The pinned boards below depend on this exact
// value.
constexpr std::uint64_t FixedStart = 12345;

struct DealSize {
    std::int16_t cols;
    std::int16_t rows;
};

class Deal : public DealTest, public ::testing::WithParamInterface<DealSize> {};

TEST_P(Deal, DealsEveryTileOnceWithTheBlankBottomRight)
{
    g.Random.Repeat(FixedStart);
    g.NumCols = GetParam().cols;
    g.NumRows = GetParam().rows;
    const int cells = g.NumCols * g.NumRows;

    for (int deal = 0; deal < 20; ++deal) {
        NewBoard(g);

        std::set<int> tiles;
        for (int row = 1; row <= g.NumRows; ++row)
            for (int col = 1; col <= g.NumCols; ++col) {
                // The last cell is skipped here because it must hold the blank, which is checked
                // after the loop.
                if (row == g.NumRows && col == g.NumCols)
                    continue;
                tiles.insert(g.Board[row][col].TileNumber());
                // Goal labels run in row order as (row - 1) × NumCols + col. For example, (3, 2)
                // on 4 x 4 holds 7.
                EXPECT_EQ(g.Goal[row][col], Label::OfNumber((row - 1) * g.NumCols + col));
            }
        // cells − 1 distinct numbers whose smallest is 1 and largest is cells − 1 must be exactly
        // 1 to cells − 1. So no tile is missing or doubled.
        EXPECT_EQ(tiles.size(), std::size_t(cells - 1));
        EXPECT_EQ(*tiles.begin(), 1);
        EXPECT_EQ(*tiles.rbegin(), cells - 1);
        EXPECT_EQ(g.Board[g.NumRows][g.NumCols], BlankLabel);
        EXPECT_EQ(g.Goal[g.NumRows][g.NumCols], BlankLabel);
        EXPECT_TRUE(CheckParity(g));
    }
    // As PinnedDeals shows, the working notice is shown once per attempt. Each deal takes at least
    // one attempt, so 20 deals give at least 20 shows, and the notice is hidden again at the end.
    EXPECT_FALSE(view.WorkingNoticeVisible);
    EXPECT_GE(view.WorkingNoticeShows, 20);
    EXPECT_FALSE(view.SizeLabelVisible);
    EXPECT_FALSE(view.PlayControlsVisible);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Deal,
    ::testing::Values(DealSize{3, 3}, DealSize{4, 4}, DealSize{5, 5}, DealSize{6, 6}, DealSize{7, 7}, DealSize{8, 8},
        DealSize{9, 9}, DealSize{10, 10}, DealSize{10, 3}, DealSize{3, 10}),
    [](const auto& info) { return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows); });

// The history of a dealt game leads from the board as dealt; what solved the last game says
// nothing of this one.
TEST_F(DealTest, ADealIsWhereItsGameStarts)
{
    g.NumCols = 4;
    g.NumRows = 3;
    SetupLayout(g);
    // Values left from an earlier game, so the checks show that NewBoard resets them to 0 and −1.
    g.StartMoveCount = 12;
    g.StartBest = 30;

    NewBoard(g);

    // StartBoard compares equal to the board just dealt, so a restart lays out this deal.
    EXPECT_EQ(g.StartBoard, g.Board);
    EXPECT_EQ(g.StartMoveCount, 0);
    EXPECT_EQ(g.StartBest, -1);
}

TEST_F(DealTest, ARepeatableSourceMakesDealsRepeatable)
{
    RecordingView otherView;
    Game other{otherView};
    // Two games with separate views and the same repeatable start must deal the same 5 x 4 board.
    for (Game* game : {&g, &other}) {
        game->Random.Repeat(FixedStart);
        game->NumCols = 5;
        game->NumRows = 4;
        NewBoard(*game);
    }
    EXPECT_EQ(BoardText(g), BoardText(other));
}

struct PinnedDeal {
    std::int16_t cols;
    std::int16_t rows;
    int attempts;
    const char* board;
};

class PinnedDeals : public DealTest, public ::testing::WithParamInterface<PinnedDeal> {};

// A repeatable source fixes the seed, and the seed the whole stream: rejected attempts go on
// drawing from it, so the board that comes out pins every draw and rejection of the deal.
TEST_P(PinnedDeals, DealTheSameBoardFromTheSameStream)
{
    g.Random.Repeat(FixedStart);
    g.NumCols = GetParam().cols;
    g.NumRows = GetParam().rows;
    NewBoard(g);
    EXPECT_EQ(view.WorkingNoticeShows, GetParam().attempts);
    EXPECT_EQ(BoardText(g), GetParam().board);
}

// The 10 x 10 deal takes three attempts, two rejected before the kept one. The 4 x 3 deal keeps
// its first.
INSTANTIATE_TEST_SUITE_P(FixedStart, PinnedDeals,
    ::testing::Values(PinnedDeal{10, 10, 3,
                          "47 76 78 5 36 56 97 21 12 7 / 70 98 28 90 14 40 33 19 4 63 / "
                          "17 43 46 99 44 86 71 2 92 51 / 8 59 24 77 25 74 65 13 45 52 / "
                          "83 67 82 42 57 15 20 16 22 60 / 27 11 96 79 41 91 50 85 72 38 / "
                          "34 23 58 81 6 73 89 26 66 69 / 10 3 53 29 95 48 75 94 1 54 / "
                          "31 93 64 18 35 62 80 84 68 32 / 39 30 61 88 55 9 87 37 49 0"},
        PinnedDeal{4, 3, 1, "7 3 4 10 / 1 11 9 2 / 8 6 5 0"}),
    [](const auto& info) { return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows); });

TEST_F(DealTest, AttemptsFromOneStreamDealDifferentBoards)
{
    g.NumCols = 4;
    g.NumRows = 4;
    // One stream is shared by all 50 shuffles, so each shuffle continues where the last one
    // stopped and the boards must all differ.
    DealStream stream(4, 4, FixedStart);
    std::set<std::string> boards;
    for (int attempt = 0; attempt < 50; ++attempt) {
        ShuffleBoard(g, stream);
        boards.insert(BoardText(g));
    }
    EXPECT_EQ(boards.size(), 50u);
}

// Over many 3 x 3 deals each tile lands in the first cell about equally often.
TEST_F(DealTest, DrawsEveryTileAboutEquallyOften)
{
    g.NumCols = 3;
    g.NumRows = 3;
    DealStream stream(3, 3, FixedStart);
    std::array<int, 9> firstCell{};
    const int deals = 8000;
    for (int deal = 0; deal < deals; ++deal) {
        ShuffleBoard(g, stream);
        ++firstCell[g.Board[1][1].TileNumber()];
    }
    for (int tile = 1; tile <= 8; ++tile) {
        // deals / 8 is 1000 per tile. Integer arithmetic gives bounds of 1000 × 8 / 10 = 800 and
        // 1000 × 12 / 10 = 1200, which is 20% either side.
        EXPECT_GT(firstCell[tile], deals / 8 * 8 / 10) << "tile " << tile;
        EXPECT_LT(firstCell[tile], deals / 8 * 12 / 10) << "tile " << tile;
    }
}

} // namespace
