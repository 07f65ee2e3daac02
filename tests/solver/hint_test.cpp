// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: one move of the solve that auto-play makes, tick for tick the moves tilvane-trace prints.
#include "solver/hint.h"

#include "core/board.h"
#include "core/history.h"
#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HintBoard {
    const char* name;
    int cols;
    int rows;
    const char* board;
};

// The moves of a whole solve from a freshly shown board, as tilvane-trace prints its moving ticks.
std::vector<std::string> TraceMoves(const HintBoard& c)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, c.cols, c.rows, c.board);
    std::vector<std::string> moves;
    for (int tick = 0; tick < 20000 && !g.Solved; ++tick)
        if (const std::string move = PlayTick(g); move != "-")
            moves.push_back(move);
    EXPECT_TRUE(g.Solved);
    return moves;
}

// One hint, and its move in the trace's form.
std::string Hint(Game& g)
{
    const Cell blank{g.BlankCol, g.BlankRow};
    HintMove(g);
    return MoveText(g, blank);
}

class HintTest : public ::testing::TestWithParam<HintBoard> {
protected:
    RecordingView view;
    Game g{view};
};

// Boards on which the solver waits a tick or more before its first move, and boards on which it
// moves at once.
INSTANTIATE_TEST_SUITE_P(Boards, HintTest,
    ::testing::Values(HintBoard{"FourByThreeWorked", 4, 3, "1 2 3 4 / 5 8 7 11 / 9 10 6 0"},
        HintBoard{"FourByFour", 4, 4, "1 10 13 14 / 8 3 4 0 / 9 15 11 12 / 5 6 2 7"},
        HintBoard{"ThreeByThree", 3, 3, "8 6 7 / 2 5 4 / 3 1 0"},
        HintBoard{"FiveByThree", 5, 3, "13 9 2 1 14 / 10 4 8 0 7 / 12 11 5 3 6"},
        HintBoard{"ThreeByFive", 3, 5, "3 13 1 / 14 10 7 / 12 5 6 / 9 11 2 / 0 8 4"},
        HintBoard{"SixBySix", 6, 6,
            "8 14 7 2 5 11 / 19 0 1 18 6 22 / 24 28 9 15 17 12 / 16 13 3 29 4 23 / 32 10 26 20 34 30 / 31 25 27 21 33 35"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hint after hint follows the whole solve, one move each, and the last one ends it as auto-play
// ends: the finished state and "Completed" titled "Auto Play", once.
TEST_P(HintTest, HintsInARowMakeTheTraceMoves)
{
    const std::vector<std::string> trace = TraceMoves(GetParam());
    StartBoard(g, view, GetParam().cols, GetParam().rows, GetParam().board);

    std::vector<std::string> hints;
    while (!g.Solved && hints.size() <= trace.size()) {
        hints.push_back(Hint(g));
        EXPECT_EQ(g.MoveCount, std::int16_t(hints.size()));
    }

    EXPECT_EQ(hints, trace);
    EXPECT_TRUE(g.ManualMode);
    EXPECT_EQ(view.FinishedShows, 1);
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

struct ManualCase {
    const char* name;
    HintBoard start;
    int hintsBefore;
    char button;             // 'L' or 'R': the tile right or left of the blank slides into it
    const char* freshTile;   // the tile a solve started afresh moves first
    const char* carriedTile; // the tile the solver would have moved had it carried on
};

// Plays the hints before, then the manual move; the window resets the solver first.
void PlayUpToTheManualMove(Game& g, RecordingView& view, const ManualCase& c, bool resetFirst)
{
    StartBoard(g, view, c.start.cols, c.start.rows, c.start.board);
    for (int hint = 0; hint < c.hintsBefore; ++hint)
        Hint(g);
    Cell tile{std::int16_t(g.BlankCol + (c.button == 'L' ? 1 : -1)), g.BlankRow};
    if (resetFirst)
        ResetSolver(g);
    MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
}

std::string TileOf(const std::string& move)
{
    return move.substr(0, move.find(' '));
}

class ManualMoveInBetween : public ::testing::TestWithParam<ManualCase> {};

// A manual move resets the solver, as the window does before every manual move, and the hints
// after it follow a new solve of the board as it stands. On these boards the solver carrying on
// would have moved another tile, so a hint that kept the old solve shows.
TEST_P(ManualMoveInBetween, RestartsTheSolve)
{
    const ManualCase& c = GetParam();
    RecordingView view;
    Game g{view};
    PlayUpToTheManualMove(g, view, c, true);
    const std::string now = BoardText(g);
    const std::vector<std::string> fresh = TraceMoves({c.name, c.start.cols, c.start.rows, now.c_str()});
    RecordingView carriedView;
    Game carried{carriedView};
    PlayUpToTheManualMove(carried, carriedView, c, false);

    std::vector<std::string> hints;
    while (!g.Solved && hints.size() < 5)
        hints.push_back(Hint(g));

    EXPECT_EQ(hints, std::vector<std::string>(fresh.begin(), fresh.begin() + std::ptrdiff_t(hints.size())));
    EXPECT_EQ(TileOf(hints.front()), c.freshTile);
    EXPECT_EQ(TileOf(Hint(carried)), c.carriedTile);
}

const HintBoard FourByThree{"", 4, 3, "1 2 3 4 / 5 8 7 11 / 9 10 6 0"};

INSTANTIATE_TEST_SUITE_P(Cases, ManualMoveInBetween,
    ::testing::Values(ManualCase{"FourByThreeAfterOneHint", FourByThree, 1, 'L', "6", "11"},
        ManualCase{"FourByThreeInTheDetour", FourByThree, 8, 'L', "11", "8"},
        ManualCase{"FourByFourRowStage", {"", 4, 4, "1 10 13 14 / 8 3 4 0 / 9 15 11 12 / 5 6 2 7"}, 36, 'L', "4", "15"},
        ManualCase{"ThreeByThree", {"", 3, 3, "8 6 7 / 2 5 4 / 3 1 0"}, 28, 'L', "5", "8"},
        ManualCase{"FiveByThree", {"", 5, 3, "13 9 2 1 14 / 10 4 8 0 7 / 12 11 5 3 6"}, 50, 'R', "8", "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 4 x 3 board worked through tick by tick: five ticks pass without a move, so the first hint
// ticks six times; fourteen hints solve it, the moves of four_by_three.trace.
TEST(Hint, WorkedFourByThreeBoard)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, 4, 3, "1 2 3 4 / 5 8 7 11 / 9 10 6 0");
    const std::vector<std::string> trace = {"6 3,3 4,3", "7 3,2 3,3", "8 2,2 3,2", "10 2,3 2,2", "7 3,3 2,3",
        "6 4,3 3,3", "11 4,2 4,3", "8 3,2 4,2", "6 3,3 3,2", "7 2,3 3,3", "10 2,2 2,3", "6 3,2 2,2", "7 3,3 3,2",
        "11 4,3 3,3"};

    std::vector<std::string> hints;
    for (std::size_t hint = 0; hint < trace.size(); ++hint)
        hints.push_back(Hint(g));

    EXPECT_EQ(hints, trace);
    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(g.MoveCount, 14);
}

// Every hint goes through MoveTile, so undo takes it back like any other move.
TEST(Hint, IsAMoveUndoTakesBack)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, 3, 3, "8 6 7 / 2 5 4 / 3 1 0");

    HintMove(g);
    UndoMove(g);

    EXPECT_EQ(BoardText(g), "8 6 7 / 2 5 4 / 3 1 0");
    EXPECT_EQ(g.MoveCount, 0);
    EXPECT_TRUE(CanRedo(g));
}

// The longest waits come on boards nearly solved, where the solver passes many tiles already home
// between two moves. On every size, from one to a dozen slides away from the goal, each hint
// moves a tile until the board is solved: the hint's tick limit never cuts a real solve short.
TEST(Hint, EveryHintMovesATileOnNearlySolvedBoards)
{
    constexpr Step steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::uint32_t seed = 1;
    for (std::int16_t cols = 3; cols <= 10; ++cols)
        for (std::int16_t rows = 3; rows <= 10; ++rows)
            for (int slides = 1; slides <= 12; ++slides) {
                RecordingView view;
                Game g{view};
                g.NumCols = cols;
                g.NumRows = rows;
                SetGoal(g);
                g.Board = g.Goal;
                g.BlankCol = cols;
                g.BlankRow = rows;
                for (int slide = 0; slide < slides; ++slide) {
                    seed = seed * 1103515245u + 12345u;
                    Cell tile = Cell{g.BlankCol, g.BlankRow} + steps[(seed >> 16) % 4];
                    if (tile.Col >= 1 && tile.Col <= cols && tile.Row >= 1 && tile.Row <= rows)
                        MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
                }
                const std::string start = BoardText(g);
                g.MoveCount = 0;
                ResetSolver(g);
                for (int hint = 1; hint <= 2000 && !g.Solved; ++hint) {
                    HintMove(g);
                    ASSERT_TRUE(g.Solved || g.MoveCount == hint) << cols << " x " << rows << ": " << start;
                }
                ASSERT_TRUE(g.Solved) << cols << " x " << rows << ": " << start;
            }
}

// A loaded board that is already solved: the first tick moves nothing and finds the solve, and
// the hint ends it as auto-play would.
TEST(Hint, OnASolvedBoardEndsTheGame)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, 3, 3, "1 2 3 / 4 5 6 / 7 8 0");

    HintMove(g);

    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(g.MoveCount, 0);
    EXPECT_EQ(view.FinishedShows, 1);
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

// A solver that has run out of moves on an unsolved board (both corner tiles placed, the blank
// home, a column given up before) would tick without end; the hint gives up and moves nothing.
TEST(Hint, SolverWithNoMoveLeftMovesNothing)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, 3, 3, "1 2 3 / 5 4 6 / 7 8 0");
    g.TwoRowStage = true;
    g.TwoRow.Started = true;
    g.CurCol = 2;
    g.TwoRow.Pair.PendCornerFirst = false;
    g.TwoRow.Pair.PendCornerSecond = false;

    HintMove(g);

    EXPECT_EQ(BoardText(g), "1 2 3 / 5 4 6 / 7 8 0");
    EXPECT_EQ(g.MoveCount, 0);
    EXPECT_FALSE(g.Solved);
    EXPECT_EQ(view.AutoPlayFinishes, 0);
}

} // namespace

namespace {

struct AssistCase {
    const char* name;
    void (*move)(Game& g);
};

void PrintTo(const AssistCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolverMove : public ::testing::TestWithParam<AssistCase> {};

// A move the solver makes, by Hint or by AUTO, marks the game assisted; its time is on the clock.
TEST_P(SolverMove, MarksTheGameAssisted)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, 3, 3, "8 6 7 / 2 5 4 / 3 1 0");
    ASSERT_FALSE(g.Assisted);

    GetParam().move(g);

    ASSERT_EQ(g.MoveCount, 1);
    EXPECT_TRUE(g.Assisted);
    EXPECT_TRUE(g.Clock.Started);
}

INSTANTIATE_TEST_SUITE_P(Moves, SolverMove,
    ::testing::Values(AssistCase{"Hint", [](Game& g) { HintMove(g); }}, AssistCase{"AutoPlay",
                                                                            [](Game& g) {
                                                                                while (!g.Moved)
                                                                                    AutoPlayTick(g);
                                                                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// The solver's ticks that move nothing leave the game the player's own.
TEST(SolverTicks, ThatMoveNothingLeaveTheGameUnassisted)
{
    RecordingView view;
    Game g{view};
    StartBoard(g, view, 4, 3, "1 2 3 4 / 5 8 7 11 / 9 10 6 0");
    AutoPlayTick(g);
    ASSERT_FALSE(g.Moved);

    EXPECT_FALSE(g.Assisted);
}

} // namespace
