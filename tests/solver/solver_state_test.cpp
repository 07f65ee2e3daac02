// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver_state.h"

#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SolverStateTest : ::testing::Test {
    RecordingView view;
    Game g{view};
};

// A solve stopped part-way, after the given number of ticks.
struct PartWay {
    const char* name;
    int cols;
    int rows;
    const char* board;
    int ticks;
};

void PrintTo(const PartWay& c, std::ostream* out)
{
    *out << c.name;
}

class ResetPartWay : public SolverStateTest, public ::testing::WithParamInterface<PartWay> {};

// The reset puts both stages back at their start and clears the locks; the cursors and the values
// that only the call setting them reads are left. From there the solver plays on exactly as a new
// one on the same board does, so nothing the reset leaves steers it.
TEST_P(ResetPartWay, PlaysOnAsANewSolver)
{
    const PartWay& c = GetParam();
    StartBoard(g, view, c.cols, c.rows, c.board);
    for (int tick = 1; tick <= c.ticks; ++tick)
        PlayTick(g);
    ASSERT_TRUE(g.RowStage.RowEnd != RowEndProgress{} || g.TwoRow.Pair != PairProgress{});
    ASSERT_NE(LockedCells(g), "");
    g.WalkCount = 42;
    g.Moved = true;
    g.ProtectedLabel = "4";
    g.SearchLabel = "5";
    g.TileStep = {-1, 0};
    g.VerticalFirst = true;
    const Game before = g;

    ResetSolver(g);

    EXPECT_EQ(g.RowStage, RowStageProgress{});
    EXPECT_EQ(g.TwoRow, TwoRowProgress{});
    EXPECT_FALSE(g.TwoRowStage);
    EXPECT_FALSE(g.IgnoreLocks);
    EXPECT_FALSE(g.Arrived);
    EXPECT_EQ(LockedCells(g), "");

    EXPECT_EQ(g.CurCol, before.CurCol);
    EXPECT_EQ(g.CurRow, before.CurRow);
    EXPECT_EQ(g.ShiftCol, before.ShiftCol);
    EXPECT_EQ(g.WalkCount, 42);
    EXPECT_TRUE(g.Moved);
    EXPECT_EQ(g.ProtectedLabel, Label("4"));
    EXPECT_EQ(g.SearchLabel, Label("5"));
    EXPECT_EQ(g.TileStep, (Step{-1, 0}));
    EXPECT_TRUE(g.VerticalFirst);
    EXPECT_EQ(BoardText(g), BoardText(before));

    RecordingView newView;
    Game fresh{newView};
    StartBoard(fresh, newView, c.cols, c.rows, BoardText(g));
    for (int tick = 1; !fresh.Solved && tick <= 2000; ++tick)
        ASSERT_EQ(PlayTick(g), PlayTick(fresh)) << "tick " << tick << " after the reset";
    EXPECT_TRUE(fresh.Solved);
    EXPECT_TRUE(g.Solved);
}

INSTANTIATE_TEST_SUITE_P(Solves, ResetPartWay,
    ::testing::Values(
        // Shifting the row back, with every row-end flag away from its start.
        PartWay{"RowEndManoeuvre", 4, 4, "1 2 3 8 / 0 6 4 5 / 9 10 11 7 / 13 14 15 12", 11},
        // In the two-row stage, with nine of the column's flags cleared or set.
        PartWay{"ColumnAfterItsDetour", 4, 3, "1 2 3 4 / 5 8 7 11 / 9 10 6 0", 17},
        PartWay{"Corner", 4, 3, "1 2 3 4 / 5 8 7 11 / 9 10 6 0", 19},
        // Both corner flags cleared: the board is solved, and a new solver only announces it.
        PartWay{"CornerDone", 3, 3, "1 2 3 / 4 5 6 / 7 0 8", 5},
        // Shifting the second row out of the way of its last tile.
        PartWay{"SecondRowShifting", 5, 5, "1 3 4 13 5 / 14 7 2 12 8 / 6 16 23 17 9 / 21 11 18 19 10 / 0 22 24 20 15",
            76}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolverStateTest, ClearLocksClearsOnlyTheBoardsCells)
{
    SetBoard(g, 3, 4, "1 2 3 / 4 5 6 / 7 8 9 / 10 11 0");
    for (auto& row : g.Locked)
        row.fill(true);

    ClearLocks(g);

    EXPECT_EQ(LockedCells(g), "");
    EXPECT_TRUE(g.Locked[0][0]);
    EXPECT_TRUE(g.Locked[1][4]);
    EXPECT_TRUE(g.Locked[5][1]);
}

} // namespace
