// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/row_stage.h"

#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RowStageTest : ::testing::Test {
    RecordingView view;
    Game g{view};

    // One call of the row stage as a tick makes it; its move, or "-".
    std::string Step()
    {
        g.ProtectedLabel = NoTileLabel;
        g.Moved = false;
        const Cell blank{g.BlankCol, g.BlankRow};
        RowStageStep(g, g.BlankCol, g.BlankRow);
        return MoveText(g, blank);
    }
};

constexpr int Unset = -1;

struct ManoeuvreTick {
    int tick;
    const char* move;
    int shiftCol; // after the tick; Unset where it means nothing yet
    Label protectedLabel;
    const char* locked;
};

// Row 1 of this board has 8 in its last cell and tile 4 parked below the third cell: the row is
// shifted out of the way, 4 goes up and right, and the row is shifted back.
constexpr const char* ParkedFour = "1 2 3 8 / 0 6 4 5 / 9 10 11 7 / 13 14 15 12";

void PrintTo(const ManoeuvreTick& t, std::ostream* out)
{
    *out << "tick " << t.tick;
}

class RowEndManoeuvre : public RowStageTest, public ::testing::WithParamInterface<ManoeuvreTick> {};

// Plays the ticks before the parameter's, then checks its own.
TEST_P(RowEndManoeuvre, TickByTick)
{
    const ManoeuvreTick& t = GetParam();
    StartBoard(g, view, 4, 4, ParkedFour);
    for (int tick = 1; tick < t.tick; ++tick)
        PlayTick(g);

    EXPECT_EQ(PlayTick(g), t.move);
    if (t.shiftCol != Unset) {
        EXPECT_EQ(g.ShiftCol, t.shiftCol);
    }
    EXPECT_EQ(g.ProtectedLabel, t.protectedLabel);
    EXPECT_EQ(LockedCells(g), t.locked);
    EXPECT_FALSE(g.TwoRowStage);
}

INSTANTIATE_TEST_SUITE_P(Ticks, RowEndManoeuvre,
    ::testing::Values(ManoeuvreTick{1, "-", Unset, NoTileLabel, "1,1"},
        ManoeuvreTick{2, "-", Unset, NoTileLabel, "1,1 2,1"}, ManoeuvreTick{3, "-", Unset, NoTileLabel, "1,1 2,1 3,1"},
        ManoeuvreTick{4, "1 1,1 1,2", 1, "4", "1,1 2,1 3,1"}, ManoeuvreTick{5, "2 2,1 1,1", 2, "4", "1,1 2,1 3,1"},
        ManoeuvreTick{6, "3 3,1 2,1", 3, "4", "1,1 2,1 3,1"},
        ManoeuvreTick{7, "4 3,2 3,1", 4, NoTileLabel, "1,1 2,1 3,1"},
        ManoeuvreTick{8, "5 4,2 3,2", 5, NoTileLabel, "1,1 2,1 3,1"},
        ManoeuvreTick{9, "8 4,1 4,2", 5, NoTileLabel, "1,1 2,1 3,1"},
        ManoeuvreTick{10, "4 3,1 4,1", 5, NoTileLabel, "1,1 2,1 3,1 4,1"},
        ManoeuvreTick{11, "3 2,1 3,1", 3, NoTileLabel, "1,1 2,1 3,1 4,1"},
        ManoeuvreTick{12, "2 1,1 2,1", 2, NoTileLabel, "1,1 2,1 3,1 4,1"},
        ManoeuvreTick{13, "1 1,2 1,1", 1, NoTileLabel, "1,1 2,1 3,1 4,1"},
        ManoeuvreTick{14, "-", 1, NoTileLabel, "1,1 2,1 3,1 4,1"},
        ManoeuvreTick{15, "6 2,2 1,2", 1, NoTileLabel, "1,1 2,1 3,1 4,1"}),
    [](const auto& info) { return "Tick" + std::to_string(info.param.tick); });

TEST_F(RowStageTest, ManoeuvreRestoresTheRowInTenMoves)
{
    StartBoard(g, view, 4, 4, ParkedFour);
    for (int tick = 1; tick <= 13; ++tick)
        PlayTick(g);
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 0 6 5 8 / 9 10 11 7 / 13 14 15 12");
    EXPECT_EQ(g.MoveCount, 10);

    EXPECT_EQ(PlayTick(g), "-");
    EXPECT_EQ(g.CurCol, 5);
    EXPECT_EQ(g.CurRow, 1);
    // The next last cell starts the manoeuvre afresh.
    EXPECT_EQ(g.RowStage.RowEnd, RowEndProgress{});

    PlayTick(g);
    EXPECT_EQ(g.CurCol, 1);
    EXPECT_EQ(g.CurRow, 2);
}

// With the blank two cells below tile 1 in its column, the walk that makes room above the tile comes
// round and down that column below the tile. It used to be refused there and bounce until its budget
// ran out, resetting the solver on every tick; now the board is solved.
TEST_F(RowStageTest, BlankBelowTheTileInItsColumnNoLongerStallsTheSolver)
{
    StartBoard(g, view, 4, 4, "5 2 3 4 / 1 6 7 8 / 9 10 11 12 / 0 13 15 14");
    EXPECT_EQ(PlayTick(g), "9 1,3 1,4");
    int tick = 1;
    while (!g.Solved && tick < 2000) {
        PlayTick(g);
        ++tick;
    }
    EXPECT_TRUE(g.Solved);
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0");
    EXPECT_EQ(view.AutoPlayFinishes, 1);
}

TEST_F(RowStageTest, CompleteRowsPassOneCellPerCallThenTheStageSwitches)
{
    StartBoard(g, view, 4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 0 12 / 13 14 11 15");
    for (int call = 1; call <= 8; ++call) {
        EXPECT_EQ(Step(), "-");
        EXPECT_FALSE(g.TwoRowStage);
    }
    EXPECT_EQ(LockedCells(g), "1,1 2,1 3,1 1,2 2,2 3,2");
    EXPECT_EQ(Step(), "-");
    EXPECT_TRUE(g.TwoRowStage);
    EXPECT_EQ(g.CurRow, 3);
    EXPECT_EQ(g.CurCol, 1);
}

TEST_F(RowStageTest, ThreeRowsSwitchAfterTheFirstRow)
{
    StartBoard(g, view, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(Step(), "-");
    EXPECT_FALSE(g.TwoRowStage);
    EXPECT_EQ(g.CurCol, 4);
    EXPECT_EQ(Step(), "-");
    EXPECT_TRUE(g.TwoRowStage);
}

// Condition B: the last tile right below the blank in the last cell slides up, and the cursor moves on
// in the same call.
TEST_F(RowStageTest, TileBelowTheBlankInTheLastCellSlidesUp)
{
    StartBoard(g, view, 4, 4, "1 2 3 0 / 5 6 7 4 / 9 10 11 8 / 13 14 15 12");
    for (int call = 1; call <= 3; ++call)
        EXPECT_EQ(Step(), "-");
    EXPECT_EQ(Step(), "4 4,2 4,1");
    EXPECT_TRUE(g.Arrived);
    EXPECT_EQ(g.CurCol, 5);
    EXPECT_EQ(LockedCells(g), "1,1 2,1 3,1 4,1");
}

// A last tile at home does not end the row while its first cell is wrong: the manoeuvre starts by
// parking tile 4 below the third cell.
TEST_F(RowStageTest, LastTileHomeWithTheFirstCellWrongTakesTheManoeuvre)
{
    StartBoard(g, view, 4, 4, "5 2 3 4 / 1 6 7 8 / 9 10 11 12 / 13 14 15 0");
    g.RowStage.Started = true;
    g.CurRow = 1;
    g.CurCol = 4;
    EXPECT_EQ(Step(), "12 4,3 4,4");
    EXPECT_EQ(g.WalkCount, 3);
    EXPECT_EQ(g.CurCol, 4);
    EXPECT_FALSE(g.RowStage.RowEnd.Started);
}

// The walk for tile 6 cannot get past the two locked cells to the blank: nothing moves and the stage
// starts again from the first cell, unlocked.
TEST_F(RowStageTest, FailedWalkResetsTheSolver)
{
    StartBoard(g, view, 4, 4, "0 2 3 4 / 5 7 8 1 / 9 6 10 11 / 12 13 14 15");
    g.RowStage.Started = true;
    g.CurRow = 2;
    g.CurCol = 2;
    g.Locked[1][2] = true;
    g.Locked[2][1] = true;

    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(g.WalkCount, 100);
    EXPECT_EQ(LockedCells(g), "");
    EXPECT_FALSE(g.RowStage.Started);
    EXPECT_EQ(g.CurCol, 2);
    EXPECT_EQ(g.MoveCount, 0);

    Step();
    EXPECT_EQ(g.CurRow, 1);
}

} // namespace
