// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/two_row_stage.h"

#include "core/board.h"
#include "solver/solver_state.h"
#include "solver/tile_stepper.h"

namespace {

// Finds the tile with the label and leaves the label in SearchLabel, as each of the solver's
// searches does; the board's FindTile would leave SearchLabel alone.
Cell SearchFor(Game& g, const Label& label)
{
    g.SearchLabel = label;
    Cell cell;
    FindLabel(g, cell.Col, cell.Row);
    return cell;
}

// The positions of A, B and the blank in which A is first taken out of the way, two columns on in
// the last row, before the pair is built in U and beside it.
bool NeedsDetour(const Game& g, std::int16_t k, Cell a, Cell b, std::int16_t blankCol, std::int16_t blankRow)
{
    const bool blankLeftOfA = blankCol < a.Col && a.Row != b.Row && (a.Row != blankRow || a.Row == g.NumRows);
    const bool bAboveAInOneColumn = a.Col == b.Col && b.Row < a.Row;
    const bool aBelowRightOfBBlankBeyond = b.Row < a.Row && a.Col < blankCol && a.Col - b.Col == 1;
    const bool blankInBsColumnAFar = a.Col - b.Col > 1 && blankCol == b.Col;
    const bool bLowAOutOfColumn = b.Row == g.NumRows && a.Col != k
                                  && (blankCol != k || a.Col != k + 1 || a.Row != g.NumRows - 1);
    return blankLeftOfA || bAboveAInOneColumn || aBelowRightOfBBlankBeyond || blankInBsColumnAFar || bLowAOutOfColumn;
}

// The column's lower tile B goes into the upper cell U, its upper tile A beside it, then B drops
// into the lower cell L and A follows it left into U. Returns to the caller after any move.
void SolveColumn(Game& g, std::int16_t& blankCol, std::int16_t& blankRow)
{
    PairProgress& pair = g.TwoRow.Pair;
    const std::int16_t k = g.CurCol;
    const Cell upper{k, std::int16_t(g.NumRows - 1)};
    const Cell lower{k, g.NumRows};
    const Cell beside{std::int16_t(k + 1), std::int16_t(g.NumRows - 1)};

    Cell b;
    FindGoalTile(g, b.Col, b.Row, lower.Col, lower.Row);
    pair.LowerGoalLabel = g.SearchLabel;
    Cell a;
    FindGoalTile(g, a.Col, a.Row, upper.Col, upper.Row);

    // Step 1, B into U, unless B already stands in the column with A in a higher row or in the next
    // column.
    if (pair.PendBUp && (b.Col != k || (a.Row >= b.Row && a.Col - b.Col != 1)))
        AdvanceTile(g, b, upper, blankCol, blankRow);
    else
        pair.PendBUp = false;
    if (g.Arrived)
        pair.PendBUp = false;
    if (g.Moved)
        return;

    FindGoalTile(g, a.Col, a.Row, upper.Col, upper.Row);
    pair.UpperGoalLabel = g.SearchLabel;
    b = SearchFor(g, pair.LowerGoalLabel);

    // Once the detour has begun it runs to its end whatever the position says.
    const bool detour = pair.DetourOpen && (NeedsDetour(g, k, a, b, blankCol, blankRow) || pair.DetourBegun);
    if (detour) {
        // Step 2, A out of the way, two columns on in the last row.
        if (WalkBudgetLeft(g) && pair.PendAAway) {
            AdvanceTile(g, a, {std::int16_t(k + 2), g.NumRows}, blankCol, blankRow);
            pair.DetourBegun = true;
        }
        if (g.Arrived)
            pair.PendAAway = false;
        if (g.Moved)
            return;

        // Step 3, B into U again; step 4, A beside U.
        if (Place(g, pair.PendBUpAgain, SearchFor(g, pair.LowerGoalLabel), upper, blankCol, blankRow))
            return;
        if (Place(g, pair.PendABeside, SearchFor(g, pair.UpperGoalLabel), beside, blankCol, blankRow))
            return;
    }
    pair.DetourOpen = false;

    // Step 5, A beside U (after a detour A is there already); step 6, B down into L; step 7, A
    // left into U.
    if (Place(g, pair.PendABesideAgain, SearchFor(g, pair.UpperGoalLabel), beside, blankCol, blankRow))
        return;
    if (Place(g, pair.PendBDown, SearchFor(g, pair.LowerGoalLabel), lower, blankCol, blankRow))
        return;
    Place(g, pair.PendALeft, SearchFor(g, pair.UpperGoalLabel), upper, blankCol, blankRow);
}

// The two upper tiles of the 2 x 2 corner, each placed once, then the blank to the bottom right.
void SolveCorner(Game& g, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const Cell first{std::int16_t(g.NumCols - 1), std::int16_t(g.NumRows - 1)};
    const Cell second{g.NumCols, std::int16_t(g.NumRows - 1)};

    PairProgress& pair = g.TwoRow.Pair;

    Cell f;
    FindGoalTile(g, f.Col, f.Row, first.Col, first.Row);
    if (Place(g, pair.PendCornerFirst, f, first, blankCol, blankRow))
        return;
    Cell s;
    FindGoalTile(g, s.Col, s.Row, second.Col, second.Row);
    if (Place(g, pair.PendCornerSecond, s, second, blankCol, blankRow))
        return;

    if (WalkBudgetLeft(g))
        CornerFinish(g, blankCol, blankRow);
    // Unlike a column, the corner cannot be given up: the whole solve starts again.
    if (!WalkBudgetLeft(g))
        ResetSolver(g);
}

} // namespace

void TwoRowStageStep(Game& g, std::int16_t& blankCol, std::int16_t& blankRow)
{
    g.WalkCount = 0;
    // The row stage's locks would wall the walks into two rows; here they steer nothing.
    g.IgnoreLocks = true;
    if (!g.TwoRow.Started)
        g.CurCol = 1;
    g.TwoRow.Started = true;

    if (g.CurCol >= g.NumCols - 1) {
        SolveCorner(g, blankCol, blankRow);
        return;
    }

    const Cell upper{g.CurCol, std::int16_t(g.NumRows - 1)};
    const Cell lower{g.CurCol, g.NumRows};
    if (ShowsGoal(g, upper) && ShowsGoal(g, lower)) {
        g.Locked[upper.Row][upper.Col] = true;
        g.Locked[lower.Row][lower.Col] = true;
    } else {
        SolveColumn(g, blankCol, blankRow);
        if (g.Moved)
            return;
    }

    // A column is left after the first call that moves nothing: all its steps done, or a walk
    // failed. A failed column is not retried.
    ++g.CurCol;
    g.TwoRow.Pair = {};
}

void CornerFinish(Game& g, std::int16_t& blankCol, std::int16_t& blankRow)
{
    if (blankRow < g.NumRows) {
        std::int16_t tileCol = blankCol;
        std::int16_t tileRow = std::int16_t(blankRow + 1);
        MoveTile(g, tileCol, tileRow, blankCol, blankRow);
    } else if (blankCol < g.NumCols) {
        std::int16_t tileCol = std::int16_t(blankCol + 1);
        std::int16_t tileRow = blankRow;
        MoveTile(g, tileCol, tileRow, blankCol, blankRow);
    }
}
