#include "solver_state.h"

void ResetRowEndFlags(Game& g)
{
    g.RowStageStarted = false;
    g.RowEndStarted = false;
    g.ShiftBackStarted = false;
    g.Arrived = false;
    g.LiftPending = true;
    g.SlidePending = true;
}

void ResetPairFlags(Game& g)
{
    g.PendBUp = true;
    g.PendAAway = true;
    g.DetourBegun = false;
    g.PendBUpAgain = true;
    g.PendABeside = true;
    g.PendBDown = true;
    g.PendABesideAgain = true;
    g.PendALeft = true;
    g.PendCornerFirst = true;
    g.PendCornerSecond = true;
    g.DetourOpen = true;
}

void ClearLocks(Game& g)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            g.Locked[row][col] = false;
}

void ResetSolver(Game& g)
{
    ResetRowEndFlags(g);
    ResetPairFlags(g);
    g.TwoRowStarted = false;
    g.TwoRowStage = false;
    g.IgnoreLocks = false;
    ClearLocks(g);
}
