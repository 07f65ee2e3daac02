// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/two_row_stage.h"

#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TwoRowStageTest : ::testing::Test {
    RecordingView view;
    Game g{view};

    // One call of the two-row stage as a tick makes it; its move, or "-".
    std::string Step()
    {
        g.ProtectedLabel = NoTileLabel;
        g.Moved = false;
        const Cell blank{g.BlankCol, g.BlankRow};
        TwoRowStageStep(g, g.BlankCol, g.BlankRow);
        return MoveText(g, blank);
    }
};

// The column and corner flags that have left their start values (a pending step cleared, the
// detour begun), by name, in a fixed order.
std::string ClearedFlags(const Game& g)
{
    const PairProgress& pair = g.TwoRow.Pair;
    const PairProgress start;
    const std::pair<bool, const char*> flags[] = {{pair.PendBUp != start.PendBUp, "PendBUp"},
        {pair.PendAAway != start.PendAAway, "PendAAway"}, {pair.DetourBegun != start.DetourBegun, "DetourBegun"},
        {pair.PendBUpAgain != start.PendBUpAgain, "PendBUpAgain"},
        {pair.PendABeside != start.PendABeside, "PendABeside"}, {pair.DetourOpen != start.DetourOpen, "DetourOpen"},
        {pair.PendABesideAgain != start.PendABesideAgain, "PendABesideAgain"},
        {pair.PendBDown != start.PendBDown, "PendBDown"}, {pair.PendALeft != start.PendALeft, "PendALeft"},
        {pair.PendCornerFirst != start.PendCornerFirst, "PendCornerFirst"},
        {pair.PendCornerSecond != start.PendCornerSecond, "PendCornerSecond"}};
    std::string text;
    for (const auto& [changed, name] : flags)
        if (changed)
            text += (text.empty() ? "" : " ") + std::string(name);
    return text;
}

struct PairTick {
    int tick;
    const char* move;
    std::int16_t curCol; // after the tick
    const char* cleared; // the column and corner flags cleared after the tick
};

// 4 x 3: row 1 is done and column 1 is right; column 2 needs tile 6 taken out of the way (the detour)
// before 10 and 6 are put in; then the corner.
constexpr const char* FourByThree = "1 2 3 4 / 5 8 7 11 / 9 10 6 0";

void PrintTo(const PairTick& t, std::ostream* out)
{
    *out << "tick " << t.tick;
}

class FourByThreeExample : public TwoRowStageTest, public ::testing::WithParamInterface<PairTick> {};

// Plays the ticks before the parameter's, then checks its own.
TEST_P(FourByThreeExample, TickByTick)
{
    const PairTick& t = GetParam();
    StartBoard(g, view, 4, 3, FourByThree);
    for (int tick = 1; tick < t.tick; ++tick)
        PlayTick(g);

    EXPECT_EQ(PlayTick(g), t.move);
    EXPECT_EQ(g.CurCol, t.curCol);
    EXPECT_EQ(g.TwoRowStage, t.tick >= 5);
    EXPECT_EQ(ClearedFlags(g), t.cleared);
    EXPECT_EQ(g.Solved, t.tick == 20);
}

constexpr const char* Away = "PendBUp PendAAway DetourBegun";
constexpr const char* UpAgain = "PendBUp PendAAway DetourBegun PendBUpAgain";
constexpr const char* Beside = "PendBUp PendAAway DetourBegun PendBUpAgain PendABeside";

INSTANTIATE_TEST_SUITE_P(Ticks, FourByThreeExample,
    ::testing::Values(PairTick{1, "-", 2, ""}, PairTick{2, "-", 3, ""}, PairTick{3, "-", 4, ""},
        PairTick{4, "-", 5, ""}, PairTick{5, "-", 2, ""}, PairTick{6, "6 3,3 4,3", 2, Away},
        PairTick{7, "7 3,2 3,3", 2, Away}, PairTick{8, "8 2,2 3,2", 2, Away}, PairTick{9, "10 2,3 2,2", 2, UpAgain},
        PairTick{10, "7 3,3 2,3", 2, UpAgain}, PairTick{11, "6 4,3 3,3", 2, UpAgain},
        PairTick{12, "11 4,2 4,3", 2, UpAgain}, PairTick{13, "8 3,2 4,2", 2, UpAgain},
        PairTick{14, "6 3,3 3,2", 2, Beside},
        PairTick{15, "7 2,3 3,3", 2,
            "PendBUp PendAAway DetourBegun PendBUpAgain PendABeside DetourOpen PendABesideAgain"},
        PairTick{16, "10 2,2 2,3", 2,
            "PendBUp PendAAway DetourBegun PendBUpAgain PendABeside DetourOpen PendABesideAgain PendBDown"},
        PairTick{17, "6 3,2 2,2", 2,
            "PendBUp PendAAway DetourBegun PendBUpAgain PendABeside DetourOpen PendABesideAgain PendBDown "
            "PendALeft"},
        PairTick{18, "-", 3, ""}, PairTick{19, "7 3,3 3,2", 3, "PendCornerFirst"},
        PairTick{20, "11 4,3 3,3", 3, "PendCornerFirst PendCornerSecond"}),
    [](const auto& info) { return "Tick" + std::to_string(info.param.tick); });

// Leaving a column starts the next one's placements afresh, and touches nothing else the solver keeps.
TEST_F(TwoRowStageTest, LeavingAColumnStartsTheNextAfresh)
{
    StartBoard(g, view, 4, 3, FourByThree);
    for (int tick = 1; tick <= 17; ++tick)
        PlayTick(g);
    ASSERT_NE(g.TwoRow.Pair, PairProgress{});
    const RowStageProgress rowStage = g.RowStage;

    EXPECT_EQ(Step(), "-");

    EXPECT_EQ(g.CurCol, 3);
    EXPECT_EQ(g.TwoRow.Pair, PairProgress{});
    EXPECT_TRUE(g.TwoRow.Started);
    EXPECT_TRUE(g.TwoRowStage);
    EXPECT_TRUE(g.IgnoreLocks);
    EXPECT_EQ(g.RowStage, rowStage);
    EXPECT_EQ(LockedCells(g), "1,1 2,1 3,1 1,2 2,2 1,3 2,3");
}

TEST_F(TwoRowStageTest, FourByThreeExampleIsSolvedAndAnnouncedOnce)
{
    StartBoard(g, view, 4, 3, FourByThree);
    for (int tick = 1; tick <= 19; ++tick) {
        PlayTick(g);
        EXPECT_FALSE(g.Solved);
    }
    EXPECT_EQ(view.AutoPlayFinishes, 0);
    EXPECT_EQ(LockedCells(g), "1,1 2,1 3,1 1,2 2,2 3,2 1,3 2,3");

    PlayTick(g);

    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 5 6 7 8 / 9 10 11 0");
    EXPECT_EQ(g.MoveCount, 14);
    EXPECT_EQ(view.FinishedShows, 1);
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

// Both corner tiles are home: they are only marked, and the blank is slid home in the same tick.
TEST_F(TwoRowStageTest, CornerTilesAtHomeLeaveOnlyTheFinish)
{
    StartBoard(g, view, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    for (int tick = 1; tick <= 4; ++tick)
        EXPECT_EQ(PlayTick(g), "-");
    EXPECT_TRUE(g.TwoRowStage);
    EXPECT_EQ(g.CurCol, 2);
    EXPECT_EQ(LockedCells(g), "1,1 2,1 1,2 1,3");

    EXPECT_EQ(PlayTick(g), "8 3,3 2,3");
    EXPECT_EQ(ClearedFlags(g), "PendCornerFirst PendCornerSecond");
    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

TEST_F(TwoRowStageTest, SolvedBoardIsAnnouncedOnTheFirstTick)
{
    StartBoard(g, view, 3, 3, "1 2 3 / 4 5 6 / 7 8 0");
    EXPECT_EQ(PlayTick(g), "-");
    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(view.FinishedShows, 1);
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

// The tick in which the row stage hands over runs the two-row stage too, and makes one move.
TEST_F(TwoRowStageTest, SwitchTickMakesOneMoveAtMost)
{
    StartBoard(g, view, 3, 3, "1 2 3 / 7 6 5 / 4 8 0");
    for (int tick = 1; tick <= 3; ++tick)
        EXPECT_EQ(PlayTick(g), "-");
    EXPECT_FALSE(g.TwoRowStage);
    EXPECT_NE(PlayTick(g), "-");
    EXPECT_TRUE(g.TwoRowStage);
    EXPECT_EQ(g.MoveCount, 1);
}

struct FinishCase {
    const char* name;
    const char* board;
    const char* move;
};

void PrintTo(const FinishCase& c, std::ostream* out)
{
    *out << c.name;
}

class CornerFinishCase : public TwoRowStageTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(CornerFinishCase, MovesTheBlankDownThenRight)
{
    SetBoard(g, 3, 3, GetParam().board);
    const Cell blank{g.BlankCol, g.BlankRow};
    CornerFinish(g, g.BlankCol, g.BlankRow);
    EXPECT_EQ(MoveText(g, blank), GetParam().move);
}

INSTANTIATE_TEST_SUITE_P(Blanks, CornerFinishCase,
    ::testing::Values(FinishCase{"AboveTheLastRowTheTileBelowMovesUp", "1 0 3 / 4 2 6 / 7 5 8", "2 2,2 2,1"},
        FinishCase{"BesideTheLastCellThatTileMovesLeft", "1 2 3 / 4 5 6 / 7 0 8", "8 3,3 2,3"},
        FinishCase{"InTheLastColumnAboveTheLastRow", "1 2 3 / 4 5 0 / 7 8 6", "6 3,3 3,2"},
        FinishCase{"InTheLastCellNothingMoves", "1 2 3 / 4 5 6 / 8 7 0", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tile 13 stands in the upper cell of column 1 and must step down; the blank stands straight above
// it, and the walk, refused on the tile's near side, bounces until its budget is spent. The column is
// given up and the next call works on column 2.
TEST_F(TwoRowStageTest, FailedWalkGivesUpTheColumn)
{
    StartBoard(g, view, 4, 4, "1 2 3 4 / 0 6 7 8 / 13 9 10 11 / 5 12 14 15");
    g.TwoRowStage = g.TwoRow.Started = true;
    g.CurCol = 1;
    PairProgress& pair = g.TwoRow.Pair;
    pair.PendBUp = pair.DetourOpen = pair.PendABesideAgain = false;
    g.Arrived = false;

    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(g.WalkCount, 100);
    EXPECT_EQ(g.CurCol, 2);
    EXPECT_EQ(ClearedFlags(g), "");
    EXPECT_TRUE(g.TwoRowStage);

    EXPECT_EQ(Step(), "13 1,3 1,2");
    EXPECT_EQ(g.TwoRow.Pair.LowerGoalLabel, Label("14"));
}

// The first corner tile 11 must step down with the blank straight above it: the walk fails and the
// whole solve starts again.
TEST_F(TwoRowStageTest, FailedCornerWalkStartsTheSolveAgain)
{
    StartBoard(g, view, 4, 4, "1 2 0 4 / 5 6 11 8 / 9 10 3 7 / 13 14 12 15");
    g.TwoRowStage = g.TwoRow.Started = true;
    g.CurCol = 3;
    g.Locked[1][1] = true;

    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(g.WalkCount, 100);
    EXPECT_FALSE(g.TwoRowStage);
    EXPECT_FALSE(g.TwoRow.Started);
    EXPECT_FALSE(g.RowStage.Started);
    EXPECT_EQ(LockedCells(g), "");
    EXPECT_EQ(g.CurCol, 3);
}

} // namespace
