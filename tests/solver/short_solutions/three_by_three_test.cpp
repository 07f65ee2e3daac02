// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest solver on 3 x 3 boards against a breadth-first search over all 181,440 positions.
#include "solver/exact/proven_bounds.h"
#include "solver/exact/shortest_tables.h"
#include "tests/solver/short_solutions/shortest_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

constexpr int Cells = 9;
constexpr int Positions = 362880; // 9!, half of them reachable

// The position's index among the arrangements of nine cells (its Lehmer code).
int PositionIndex(const TileBoard& board)
{
    int index = 0;
    for (int cell = 0; cell < Cells; ++cell) {
        int smallerLater = 0;
        for (int later = cell + 1; later < Cells; ++later)
            smallerLater += board.Tiles[std::size_t(later)] < board.Tiles[std::size_t(cell)];
        index = index * (Cells - cell) + smallerLater;
    }
    return index;
}

// Every reachable position and its distance from the goal, found by moving the blank out of the goal
// one step at a time.
struct AllPositions {
    std::vector<std::int8_t> Distance = std::vector<std::int8_t>(Positions, -1);
    std::vector<TileBoard> Boards;
};

AllPositions SearchAllPositions()
{
    AllPositions all;
    all.Boards.reserve(Positions / 2);
    all.Boards.push_back(TilesFromText(3, 3, "1 2 3 / 4 5 6 / 7 8 0"));
    all.Distance[std::size_t(PositionIndex(all.Boards.front()))] = 0;
    for (std::size_t next = 0; next < all.Boards.size(); ++next) {
        const TileBoard board = all.Boards[next];
        const int distance = all.Distance[std::size_t(PositionIndex(board))];
        const int blank = int(std::find(board.Tiles.begin(), board.Tiles.end(), 0) - board.Tiles.begin());
        const int targets[] = {blank % 3 > 0 ? blank - 1 : -1, blank % 3 < 2 ? blank + 1 : -1, blank - 3, blank + 3};
        for (const int target : targets) {
            if (target < 0 || target >= Cells)
                continue;
            TileBoard moved = board;
            std::swap(moved.Tiles[std::size_t(blank)], moved.Tiles[std::size_t(target)]);
            std::int8_t& seen = all.Distance[std::size_t(PositionIndex(moved))];
            if (seen < 0) {
                seen = std::int8_t(distance + 1);
                all.Boards.push_back(moved);
            }
        }
    }
    return all;
}

class ThreeByThree : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        all = new AllPositions(SearchAllPositions());
        tables = new ShortestTables;
        ASSERT_TRUE(LoadShortestTables(*tables, 3, 3, {}, NeverCancel).Ready);
    }
    static void TearDownTestSuite()
    {
        delete all;
        delete tables;
    }

    static int Distance(const TileBoard& board) { return all->Distance[std::size_t(PositionIndex(board))]; }

    static AllPositions* all;
    static ShortestTables* tables;
};

AllPositions* ThreeByThree::all = nullptr;
ShortestTables* ThreeByThree::tables = nullptr;

TEST_F(ThreeByThree, TheTwoHardestPositionsTakeThirtyOneMoves)
{
    std::vector<std::string> hardest;
    double distanceSum = 0;
    for (const TileBoard& board : all->Boards) {
        distanceSum += Distance(board);
        if (Distance(board) == 31)
            hardest.push_back(TileText(board));
    }
    std::sort(hardest.begin(), hardest.end());
    // The search that the solver is judged by agrees with the published count and mean.
    ASSERT_EQ(all->Boards.size(), 181440u);
    ASSERT_NEAR(distanceSum / 181440, 21.97, 0.005);
    ASSERT_EQ(hardest, (std::vector<std::string>{"6 4 7 / 8 5 0 / 3 2 1", "8 6 7 / 2 5 4 / 3 0 1"}));

    for (const std::string& text : hardest) {
        const TileBoard board = TilesFromText(3, 3, text);
        std::vector<Step> blankSteps;
        ASSERT_EQ(FindShortestSolution(*tables, board, blankSteps, NeverCancel), ShortestStatus::Found);
        EXPECT_EQ(blankSteps.size(), 31u) << text;
        const Replay replay = ReplayPlan(board, blankSteps);
        EXPECT_TRUE(replay.StayedOnBoard && replay.Solved) << text;
        EXPECT_EQ(replay.MoveCount, 31) << text;
    }
}

TEST_F(ThreeByThree, EverySampledPositionIsSolvedInItsFewestMoves)
{
    std::mt19937 random(33);
    std::vector<Step> blankSteps;
    int solvedInFewest = 0;
    constexpr int Samples = 3000;
    for (int sample = 0; sample < Samples; ++sample) {
        const TileBoard& board = all->Boards[random() % all->Boards.size()];
        ASSERT_EQ(FindShortestSolution(*tables, board, blankSteps, NeverCancel), ShortestStatus::Found);
        const Replay replay = ReplayPlan(board, blankSteps);
        EXPECT_TRUE(replay.StayedOnBoard && replay.Solved) << TileText(board);
        EXPECT_EQ(int(blankSteps.size()), Distance(board)) << TileText(board);
        solvedInFewest += replay.Solved && int(blankSteps.size()) == Distance(board);
    }
    EXPECT_EQ(solvedInFewest, Samples);
}

// The bounds that passes leave behind, checked against every reachable position: none may claim more
// moves than the position needs. Returns how many do.
int FalseBounds(const ProvenBounds& proven, const AllPositions& all)
{
    int claimingTooMuch = 0;
    for (const TileBoard& board : all.Boards)
        claimingTooMuch += KnownMoves(proven, board) > all.Distance[std::size_t(PositionIndex(board))];
    return claimingTooMuch;
}

// The review's question: a position one move from another whose distance is known, is it a move closer?
// Each pass reads what the passes before it proved and adds what it proves; with a memory so small that
// positions keep crowding each other out, and with one of ample room.
TEST_F(ThreeByThree, PassesSharingWhatTheyProveAgreeWithTheBreadthFirstSearch)
{
    std::mt19937 random(41);
    std::vector<Step> blankSteps;
    constexpr Step BlankSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const int entryBits : {8, 17}) {
        ProvenBounds proven;
        StartProvenBounds(proven, 3, 3, entryBits);
        int closer = 0;
        for (int question = 1; question <= 800; ++question) {
            const TileBoard& before = all->Boards[random() % all->Boards.size()];
            const int blank = int(std::find(before.Tiles.begin(), before.Tiles.end(), 0) - before.Tiles.begin());
            const Step step = BlankSteps[random() % 4];
            const int col = blank % 3 + step.Dx;
            const int row = blank / 3 + step.Dy;
            if (col < 0 || col > 2 || row < 0 || row > 2 || Distance(before) == 0) {
                --question;
                continue;
            }
            TileBoard after = before;
            std::swap(after.Tiles[std::size_t(blank)], after.Tiles[std::size_t(row * 3 + col)]);
            const int bound = Distance(before) - 1;
            const WithinStatus status = FindSolutionWithin(*tables, after, bound, blankSteps, NeverCancel, step,
                &proven);
            ASSERT_EQ(status == WithinStatus::Found, Distance(after) == bound)
                << TileText(after) << " within " << bound;
            if (status == WithinStatus::Found) {
                ++closer;
                const Replay replay = ReplayPlan(after, blankSteps);
                EXPECT_TRUE(replay.StayedOnBoard && replay.Solved) << TileText(after);
                EXPECT_EQ(replay.MoveCount, bound) << TileText(after);
            }
            if (question % 100 == 0) {
                ASSERT_EQ(FalseBounds(proven, *all), 0) << "after " << question << " passes in 2^" << entryBits;
            }
        }
        // Both answers came up often.
        EXPECT_GT(closer, 200);
        EXPECT_LT(closer, 600);
    }
}

} // namespace
