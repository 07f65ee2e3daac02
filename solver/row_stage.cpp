// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/row_stage.h"

#include "core/board.h"
#include "solver/solver_state.h"
#include "solver/tile_stepper.h"

namespace {

// The cells round the ends of the row being filled.
struct RowCells {
    Cell First;
    Cell BelowFirst; // where the first tile drops while the row is shifted
    Cell BesideLast;
    Cell Parking; // below BesideLast, where the last tile waits while the row is shifted
    Cell Last;
    Cell BelowLast;
};

RowCells CellsOfRow(const Game& g)
{
    const std::int16_t row = g.CurRow;
    const std::int16_t below = std::int16_t(row + 1);
    const std::int16_t besideLast = std::int16_t(g.NumCols - 1);
    return {{1, row}, {1, below}, {besideLast, row}, {besideLast, below}, {g.NumCols, row}, {g.NumCols, below}};
}

Cell LeftOf(Cell cell)
{
    return cell + Step{-1, 0};
}

// The last cell needs no manoeuvre when the row is already whole (A), or when its tile stands right
// below it with the blank in the cell (B), so that one slide up fills it.
bool ShortCutApplies(const Game& g, Cell t, Cell blank)
{
    const RowCells cells = CellsOfRow(g);
    const bool rowWhole = ShowsGoal(g, cells.Last) && ShowsGoal(g, cells.First);
    const bool tileBelowBlank = t == cells.BelowLast && blank == cells.Last;
    return rowWhole || tileBelowBlank;
}

void TakeShortCut(Game& g, Cell t, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const Cell last = CellsOfRow(g).Last;
    if (!ShowsGoal(g, last))
        AdvanceTile(g, t, last, blankCol, blankRow);
}

// With the rest of the row in place and locked, the blank cannot get round the last tile T to bring
// it into the last cell. So T is parked below the row, the row is shifted one place out of its way
// (its first tile dropping into the row below), T is lifted and slid in, and the row is shifted
// back. Each call runs the sub-steps in order and stops at the first that moves a tile; the flags
// say how far it has got.
void RowEndManoeuvre(Game& g, Cell t, std::int16_t& blankCol, std::int16_t& blankRow)
{
    RowEndProgress& m = g.RowStage.RowEnd;
    const RowCells cells = CellsOfRow(g);
    const std::int16_t row = g.CurRow;

    // M1 place: T goes to the parking cell, steering round the filled cells.
    if (!m.Started) {
        AdvanceTile(g, t, cells.Parking, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // M2 arm. Arrived still tells how the previous tick's move ended (or that T was found in
    // place), so the shift moves on to the next column only after a tile has reached its cell.
    g.IgnoreLocks = true;
    g.ProtectedLabel = g.SearchLabel;
    if (!m.ShiftBackStarted && g.Arrived)
        g.ShiftCol = m.Started ? std::int16_t(g.ShiftCol + 1) : std::int16_t(1);
    m.Started = true;

    // M3 shift: the first tile drops into the row below, the others move one cell left. T is
    // protected meanwhile, so the walks that fetch the blank do not drag it out of its place.
    if (g.ShiftCol < g.NumCols && WalkBudgetLeft(g) && !m.ShiftBackStarted) {
        const Cell tile{g.ShiftCol, row};
        const Cell target = g.ShiftCol == 1 ? cells.BelowFirst : LeftOf(tile);
        AdvanceTile(g, tile, target, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // M4 lift, tried once: the last shift left the blank right above T.
    g.ProtectedLabel = NoTileLabel;
    if (WalkBudgetLeft(g) && m.LiftPending)
        AdvanceTile(g, cells.Parking, cells.BesideLast, blankCol, blankRow);
    m.LiftPending = false;
    if (g.Moved)
        return;

    // M5 slide: T goes right into the last cell.
    if (Place(g, m.SlidePending, cells.BesideLast, cells.Last, blankCol, blankRow))
        return;

    // M6 shift back, one column per call from the right, whether or not the previous tile got home.
    if (WalkBudgetLeft(g) && !m.SlidePending)
        g.ShiftCol = m.ShiftBackStarted ? std::int16_t(g.ShiftCol - 1) : std::int16_t(g.NumCols - 1);
    m.ShiftBackStarted = true;
    if (g.ShiftCol > 1 && WalkBudgetLeft(g)) {
        const Cell target{g.ShiftCol, row};
        AdvanceTile(g, LeftOf(target), target, blankCol, blankRow);
        if (g.Moved)
            return;
    }
    if (WalkBudgetLeft(g))
        AdvanceTile(g, cells.BelowFirst, cells.First, blankCol, blankRow);
}

} // namespace

void RowStageStep(Game& g, std::int16_t& blankCol, std::int16_t& blankRow)
{
    g.WalkCount = 0;
    if (!g.RowStage.Started) {
        g.CurRow = 1;
        g.CurCol = 1;
    }
    if (g.CurCol > g.NumCols) {
        ++g.CurRow;
        g.CurCol = 1;
    }
    g.RowStage.Started = true;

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
    } else if (ShortCutApplies(g, t, {blankCol, blankRow})) {
        TakeShortCut(g, t, blankCol, blankRow);
    } else {
        RowEndManoeuvre(g, t, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // A failed walk starts the whole stage again from the first cell, with every lock cleared.
    if (!WalkBudgetLeft(g)) {
        ResetSolver(g);
        return;
    }
    g.RowStage.RowEnd = {};
    ++g.CurCol;
}
