#include "row_stage.h"

#include "board.h"
#include "solver_state.h"
#include "tile_stepper.h"

namespace {

bool ShowsGoal(const Game& g, Cell cell) { return LabelAt(g.Board, cell) == LabelAt(g.Goal, cell); }

// The last cell needs no manoeuvre when the row is already whole (A), or when its tile stands right
// below it with the blank in the cell (B), so that one slide up fills it.
bool ShortCutApplies(const Game& g, Cell t, std::int16_t blankCol, std::int16_t blankRow)
{
    const std::int16_t row = g.CurRow;
    const std::int16_t lastCol = g.NumCols;
    const bool rowWhole = ShowsGoal(g, {lastCol, row}) && ShowsGoal(g, {1, row});
    const bool tileBelowBlank =
        t.Col == blankCol && t.Row - blankRow == 1 && t.Col == lastCol && t.Row == row + 1;
    return rowWhole || tileBelowBlank;
}

void TakeShortCut(Game& g, Cell t, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const Cell lastCell{g.NumCols, g.CurRow};
    if (!ShowsGoal(g, lastCell))
        AdvanceTile(g, t, lastCell, blankCol, blankRow);
}

// With the rest of the row in place and locked, the blank cannot get round the last tile T to bring
// it into the last cell. So T is parked below the row, the row is shifted one place out of its way
// (its first tile dropping into the row below), T is lifted and slid in, and the row is shifted
// back. Each call runs the sub-steps in order and stops at the first that moves a tile; the flags
// say how far it has got.
void RowEndManoeuvre(Game& g, Cell t, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const std::int16_t row = g.CurRow;
    const std::int16_t lastCol = g.NumCols;

    // M1 place: T goes below the second-to-last cell, steering round the filled cells.
    if (!g.RowEndStarted) {
        AdvanceTile(g, t, {std::int16_t(lastCol - 1), std::int16_t(row + 1)}, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // M2 arm. Arrived still tells how the previous tick's move ended (or that T was found in
    // place), so the shift moves on to the next column only after a tile has reached its cell.
    g.IgnoreLocks = true;
    g.ProtectedLabel = g.SearchLabel;
    if (!g.ShiftBackStarted && g.Arrived)
        g.ShiftCol = g.RowEndStarted ? std::int16_t(g.ShiftCol + 1) : std::int16_t(1);
    g.RowEndStarted = true;

    // M3 shift: the first tile drops into the row below, the others move one cell left. T is
    // protected meanwhile, so the walks that fetch the blank do not drag it out of its place.
    if (g.ShiftCol < g.NumCols && g.WalkCount < WalkBudget && !g.ShiftBackStarted) {
        const Cell tile{g.ShiftCol, row};
        const Cell target = g.ShiftCol == 1 ? Cell{1, std::int16_t(row + 1)}
                                            : Cell{std::int16_t(g.ShiftCol - 1), row};
        AdvanceTile(g, tile, target, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // M4 lift, tried once: the last shift left the blank right above T.
    g.ProtectedLabel = NoTileLabel;
    if (g.WalkCount < WalkBudget && g.LiftPending)
        AdvanceTile(g, {std::int16_t(lastCol - 1), std::int16_t(row + 1)},
                    {std::int16_t(lastCol - 1), row}, blankCol, blankRow);
    g.LiftPending = false;
    if (g.Moved)
        return;

    // M5 slide: T goes right into the last cell.
    if (g.WalkCount < WalkBudget && g.SlidePending)
        AdvanceTile(g, {std::int16_t(lastCol - 1), row}, {lastCol, row}, blankCol, blankRow);
    if (g.Arrived)
        g.SlidePending = false;
    if (g.Moved)
        return;

    // M6 shift back, one column per call from the right, whether or not the previous tile got home.
    if (g.WalkCount < WalkBudget && !g.SlidePending)
        g.ShiftCol = g.ShiftBackStarted ? std::int16_t(g.ShiftCol - 1) : std::int16_t(g.NumCols - 1);
    g.ShiftBackStarted = true;
    if (g.ShiftCol > 1 && g.WalkCount < WalkBudget) {
        AdvanceTile(g, {std::int16_t(g.ShiftCol - 1), row}, {g.ShiftCol, row}, blankCol, blankRow);
        if (g.Moved)
            return;
    }
    if (g.WalkCount < WalkBudget)
        AdvanceTile(g, {1, std::int16_t(row + 1)}, {1, row}, blankCol, blankRow);
}

} // namespace

void RowStageStep(Game& g, std::int16_t& blankCol, std::int16_t& blankRow)
{
    g.WalkCount = 0;
    if (!g.RowStageStarted) {
        g.CurRow = 1;
        g.CurCol = 1;
    }
    if (g.CurCol > g.NumCols) {
        ++g.CurRow;
        g.CurCol = 1;
    }
    g.RowStageStarted = true;

    if (g.CurRow >= g.NumRows - 1) {
        g.TwoRowStage = true;
        return;
    }

    g.IgnoreLocks = false;
    Cell t;
    FindGoalTile(g, t.Col, t.Row, g.CurCol, g.CurRow);

    if (g.CurCol < g.NumCols) {
        AdvanceTile(g, t, {g.CurCol, g.CurRow}, blankCol, blankRow);
        if (g.Moved && !g.Arrived)
            return;
    } else if (ShortCutApplies(g, t, blankCol, blankRow)) {
        TakeShortCut(g, t, blankCol, blankRow);
    } else {
        RowEndManoeuvre(g, t, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // A failed walk starts the whole stage again from the first cell, with every lock cleared.
    if (g.WalkCount == WalkBudget) {
        ResetSolver(g);
        return;
    }
    g.RowEndStarted = false;
    g.ShiftBackStarted = false;
    g.LiftPending = true;
    g.SlidePending = true;
    ++g.CurCol;
}
