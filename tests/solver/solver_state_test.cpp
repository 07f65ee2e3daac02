#include "solver_state.h"

#include "solver_support.h"

#include <gtest/gtest.h>

namespace {

struct SolverStateTest : ::testing::Test {
    RecordingView view;
    Game g{view};

    // Every solver field set away from its reset value, or to a marker where the reset leaves it.
    void Scramble()
    {
        g.CurCol = 7;
        g.CurRow = 6;
        g.RowStageStarted = g.TwoRowStage = g.TwoRowStarted = g.IgnoreLocks = true;
        g.RowEndStarted = g.ShiftBackStarted = g.Arrived = true;
        g.LiftPending = g.SlidePending = false;
        g.PendBUp = g.PendAAway = g.PendBUpAgain = g.PendABeside = false;
        g.DetourBegun = true;
        g.DetourOpen = g.PendABesideAgain = g.PendBDown = g.PendALeft = false;
        g.PendCornerFirst = g.PendCornerSecond = false;
        g.ShiftCol = 9;
        g.WalkCount = 42;
        g.Moved = true;
        g.ProtectedLabel = "4";
        g.SearchLabel = "5";
        g.UpperGoalLabel = "6";
        g.LowerGoalLabel = "7";
        g.TileStep = {-1, 0};
        g.VerticalFirst = true;
        for (auto& row : g.Locked)
            row.fill(true);
    }
};

TEST_F(SolverStateTest, ResetSolverSetsTheStartValuesAndLeavesTheRest)
{
    SetBoard(g, 4, 3, "1 2 3 4 / 5 6 7 8 / 9 10 11 0");
    Scramble();

    ResetSolver(g);

    EXPECT_FALSE(g.RowStageStarted);
    EXPECT_FALSE(g.TwoRowStage);
    EXPECT_FALSE(g.TwoRowStarted);
    EXPECT_FALSE(g.IgnoreLocks);
    EXPECT_FALSE(g.RowEndStarted);
    EXPECT_FALSE(g.ShiftBackStarted);
    EXPECT_FALSE(g.Arrived);
    EXPECT_TRUE(g.LiftPending);
    EXPECT_TRUE(g.SlidePending);
    for (bool flag : {g.PendBUp, g.PendAAway, g.PendBUpAgain, g.PendABeside, g.DetourOpen, g.PendABesideAgain,
                      g.PendBDown, g.PendALeft, g.PendCornerFirst, g.PendCornerSecond})
        EXPECT_TRUE(flag);
    EXPECT_FALSE(g.DetourBegun);
    EXPECT_EQ(LockedCells(g), "");

    // Left alone.
    EXPECT_EQ(g.CurCol, 7);
    EXPECT_EQ(g.CurRow, 6);
    EXPECT_EQ(g.ShiftCol, 9);
    EXPECT_EQ(g.WalkCount, 42);
    EXPECT_TRUE(g.Moved);
    EXPECT_EQ(g.ProtectedLabel, Label("4"));
    EXPECT_EQ(g.SearchLabel, Label("5"));
    EXPECT_EQ(g.UpperGoalLabel, Label("6"));
    EXPECT_EQ(g.LowerGoalLabel, Label("7"));
    EXPECT_EQ(g.TileStep, (Step{-1, 0}));
    EXPECT_TRUE(g.VerticalFirst);
}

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

TEST_F(SolverStateTest, ResetPairFlagsSetsAllElevenAndNothingElse)
{
    Scramble();
    ResetPairFlags(g);
    for (bool flag : {g.PendBUp, g.PendAAway, g.PendBUpAgain, g.PendABeside, g.DetourOpen, g.PendABesideAgain,
                      g.PendBDown, g.PendALeft, g.PendCornerFirst, g.PendCornerSecond})
        EXPECT_TRUE(flag);
    EXPECT_FALSE(g.DetourBegun);
    EXPECT_TRUE(g.RowEndStarted);
    EXPECT_FALSE(g.LiftPending);
}

TEST_F(SolverStateTest, ResetRowEndFlagsSetsItsSixAndNothingElse)
{
    Scramble();
    ResetRowEndFlags(g);
    EXPECT_FALSE(g.RowStageStarted);
    EXPECT_FALSE(g.RowEndStarted);
    EXPECT_FALSE(g.ShiftBackStarted);
    EXPECT_FALSE(g.Arrived);
    EXPECT_TRUE(g.LiftPending);
    EXPECT_TRUE(g.SlidePending);
    EXPECT_TRUE(g.TwoRowStage);
    EXPECT_FALSE(g.PendBUp);
}

} // namespace
