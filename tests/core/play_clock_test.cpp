// SPDX-License-Identifier: GPL-3.0-or-later
// The play clock against a clock of the test's own: it starts at a board's first move, not at the
// deal, stops on the move that solves it, stamps every move, and carries on in a game opened again.
#include "core/board.h"
#include "core/deal.h"
#include "core/game_start.h"
#include "core/history.h"
#include "core/play_clock.h"
#include "core/save_file.h"
#include "tests/core/save_file_support.h"
#include "tests/support/board_text.h"
#include "tests/support/play_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint64_t FakeNow = 0;
std::uint64_t ReadFakeClock()
{
    return FakeNow;
}

// One move from solved: L solves it.
const char* const OneFromHome = "1 2 3 / 4 5 6 / 7 0 8";

struct PlayClockTest : ::testing::Test {
    RecordingView view;
    Game g{view};
    ScratchFolder folder;

    PlayClockTest()
    {
        FakeNow = 5000;
        g.Clock.Read = ReadFakeClock;
        g.Random.Repeat(20261214);
    }

    void Deal(int cols, int rows)
    {
        g.NumCols = std::int16_t(cols);
        g.NumRows = std::int16_t(rows);
        SetupLayout(g);
        NewBoard(g);
        const Cell blank = FindTile(g, BlankLabel);
        g.BlankCol = blank.Col;
        g.BlankRow = blank.Row;
    }

    void Begin(const char* board)
    {
        SetupLayout(g);
        SetBoard(g, 3, 3, board);
        MakeBoardTheStart(g);
    }

    void Wait(std::uint64_t ms) { FakeNow += ms; }

    // Plays one action a time apart: each move is stamped with the time it was made at.
    void PlayApart(const std::string& actions, std::uint64_t ms)
    {
        for (const char action : actions) {
            Wait(ms);
            Play(g, std::string(1, action));
        }
    }

    const PastMove& Move(int fromOldest) const
    {
        return g.History.Moves[std::size_t((g.History.Oldest + fromOldest) % HistoryCapacity)];
    }
};

TEST_F(PlayClockTest, StartsAtTheFirstMoveNotAtTheDeal)
{
    Deal(4, 4);
    Wait(60000);
    EXPECT_FALSE(g.Clock.Started);
    EXPECT_EQ(ElapsedMs(g.Clock), 0u);

    // The deal leaves the blank bottom right.
    PlayApart("DRU", 1500);

    ASSERT_EQ(g.History.Done, 3);
    EXPECT_EQ(Move(0).TimeMs, 0u);
    EXPECT_EQ(Move(1).TimeMs, 1500u);
    EXPECT_EQ(Move(2).TimeMs, 3000u);
    Wait(250);
    EXPECT_EQ(ElapsedMs(g.Clock), 3250u);
    EXPECT_FALSE(g.Assisted);
}

// Undo is a move on the clock; redo stamps the move it makes again with the time it is made at.
TEST_F(PlayClockTest, UndoRunsTheClockAndRedoStampsTheMoveAgain)
{
    Begin("1 2 3 / 4 0 5 / 6 7 8");
    PlayApart("LDu", 1000);
    EXPECT_EQ(g.Clock.LastMoveMs, 2000u);

    PlayApart("r", 700);

    EXPECT_EQ(Move(1).TimeMs, 2700u);
    EXPECT_FALSE(g.Assisted);
}

struct SolvingCase {
    const char* name;
    const char* board;
    const char* actions; // the last of them solves the board
    std::uint32_t finalMs;
};

void PrintTo(const SolvingCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolvingMove : public PlayClockTest, public ::testing::WithParamInterface<SolvingCase> {};

// The time stands at the solving move's, however long the board is left afterwards.
TEST_P(SolvingMove, StopsTheClock)
{
    const SolvingCase& c = GetParam();
    Begin(c.board);
    PlayApart(c.actions, 400);
    CheckSolved(g);
    ASSERT_TRUE(g.Solved);

    Wait(90000);

    EXPECT_TRUE(g.Clock.Stopped);
    EXPECT_EQ(ElapsedMs(g.Clock), c.finalMs);
    EXPECT_EQ(view.FinishedShows, 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, SolvingMove,
    ::testing::Values(SolvingCase{"TheFirstMove", OneFromHome, "L", 0},
        SolvingCase{"AMoveLater", OneFromHome, "RLL", 800}, SolvingCase{"AnUndo", "1 2 3 / 4 5 6 / 7 8 0", "Ru", 400},
        SolvingCase{"ARedo", OneFromHome, "Lur", 800}),
    [](const auto& info) { return std::string(info.param.name); });

// A restart and a new deal each leave nothing on the clock: it starts afresh at the next move.
TEST_F(PlayClockTest, ARestartOrANewDealResetsTheClock)
{
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "new deal");
        Deal(3, 3);
        PlayApart("DR", 2000);
        if (restart)
            RestartFromTheStart(g);
        else
            Deal(3, 3);
        Wait(5000);
        EXPECT_FALSE(g.Clock.Started);
        EXPECT_EQ(ElapsedMs(g.Clock), 0u);

        PlayApart("D", 300);

        EXPECT_EQ(Move(0).TimeMs, 0u);
        EXPECT_EQ(g.Assisted, restart);
    }
}

// A saved or kept game comes back with its time: the clock waits there, and goes on at the next
// move, by hand, undo or redo; the game is assisted, and only a new deal clears that.
TEST_F(PlayClockTest, AGameOpenedAgainCarriesOnItsClock)
{
    for (const char* next : {"U", "u", "r"}) {
        for (const bool kept : {true, false}) {
            SCOPED_TRACE(std::string(next) + (kept ? " kept" : " opened"));
            Begin("1 2 3 / 4 0 5 / 6 7 8");
            PlayApart("LDu", 1000);
            Wait(500);
            const std::string path = folder.File("game.puz");
            ASSERT_TRUE(WriteGameAt(g, path));

            RecordingView otherView;
            Game other{otherView};
            other.Clock.Read = ReadFakeClock;
            if (kept) {
                ASSERT_TRUE(ReadGameAt(other, path));
            } else {
                other.GamePath = path;
                ReadGame(other);
                ASSERT_FALSE(other.FileFailed);
            }
            Wait(60000);
            EXPECT_EQ(ElapsedMs(other.Clock), 2500u);
            EXPECT_TRUE(other.Assisted);

            Wait(100);
            Play(other, next);
            Wait(100);
            EXPECT_EQ(ElapsedMs(other.Clock), 2600u);
            EXPECT_TRUE(other.Assisted);
        }
    }
}

TEST_F(PlayClockTest, ANewDealClearsAssisted)
{
    Begin(OneFromHome);
    RestartFromTheStart(g);
    ASSERT_TRUE(g.Assisted);

    Deal(3, 3);

    EXPECT_FALSE(g.Assisted);
}

// A board opened solved shows the time it was solved in, and the clock stands there.
TEST_F(PlayClockTest, ABoardOpenedSolvedKeepsItsFinalTime)
{
    Begin(OneFromHome);
    PlayApart("RL", 1200);
    PlayApart("L", 1300);
    CheckSolved(g);
    ASSERT_EQ(ElapsedMs(g.Clock), 2500u);
    const std::string path = folder.File("solved.puz");
    ASSERT_TRUE(WriteGameAt(g, path));
    RecordingView otherView;
    Game other{otherView};
    other.Clock.Read = ReadFakeClock;

    ASSERT_TRUE(ReadGameAt(other, path));
    Wait(5000);

    EXPECT_TRUE(other.Clock.Stopped);
    EXPECT_EQ(ElapsedMs(other.Clock), 2500u);
}

// A clock read back before its start counts nothing, and one left for weeks stops at its top.
TEST(PlayClock, StaysWithinItsRange)
{
    PlayClock clock;
    clock.Read = ReadFakeClock;
    FakeNow = 1000;
    CarryClock(clock, 0xFFFFFF00u, true);
    EXPECT_EQ(TimeOfMove(clock), 0xFFFFFF00u);
    FakeNow = 900;
    EXPECT_EQ(ElapsedMs(clock), 0xFFFFFF00u);
    FakeNow = 1000 + 0x1000;
    EXPECT_EQ(ElapsedMs(clock), 0xFFFFFFFFu);
}

} // namespace
