#include "auto_play.h"

#include "board.h"

// Placeholder until the stages land: it only tests for the solve.
void AutoPlayTick(Game& g)
{
    g.ProtectedLabel = NoTileLabel;
    g.Moved = false;
    CheckSolved(g);
    if (g.Solved)
        g.View.ShowMessageBox("Completed", "Auto Play", MessageStyle::InformationOk);
}
