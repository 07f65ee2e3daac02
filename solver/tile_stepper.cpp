// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/tile_stepper.h"

#include "core/board.h"

namespace {

constexpr Step Left{-1, 0};
constexpr Step Right{1, 0};
constexpr Step Up{0, -1};
constexpr Step Down{0, 1};

// The walk looks for the blank starting on the cell the tile must step into. Were it to step back
// along the tile's line from that side, it would run through the tile's own cell and slide the tile
// backwards, undoing the very step it prepares. Beyond the tile, on the far side, the same step
// leads away from the tile and is harmless; refusing it there can trap the walk between two cells
// for good, with the blank straight ahead.
bool RunsBackThroughTile(const Game& g, Cell from, Cell origin, Step step)
{
    if (step == Left)
        return from.Row == origin.Row && from.Col > origin.Col && g.TileStep == Right;
    if (step == Right)
        return from.Row == origin.Row && from.Col < origin.Col && g.TileStep == Left;
    if (step == Up)
        return from.Col == origin.Col && from.Row > origin.Row && g.TileStep == Down;
    return from.Col == origin.Col && from.Row < origin.Row && g.TileStep == Up;
}

// Whether a preferred step may enter the neighbour: not the protected tile, not a locked cell
// (unless locks are ignored), and not back through the tile.
bool IsAdmitted(const Game& g, Cell from, Cell origin, Step step)
{
    const Cell neighbour = from + step;
    if (LabelAt(g.Board, neighbour) == g.ProtectedLabel)
        return false;
    if (!g.IgnoreLocks && g.Locked[neighbour.Row][neighbour.Col])
        return false;
    return !RunsBackThroughTile(g, from, origin, step);
}

} // namespace

void LockIfHome(Game& g, Cell cell)
{
    if (ShowsGoal(g, cell))
        g.Locked[cell.Row][cell.Col] = true;
}

void HorizontalFallback(const Game& g, std::int16_t fromCol, Step& step)
{
    step = fromCol < g.NumCols ? Right : Left;
}

void VerticalFallback(const Game& g, std::int16_t fromRow, Step& step)
{
    step = fromRow < g.NumRows ? Down : Up;
}

void ChooseStep(Game& g, Cell from, Cell to, Cell origin, Step& step)
{
    // A tile stepping up is as a rule rising into the row being filled. A walk that starts in that
    // row and must reach a blank no higher than the tile goes down first, leaving the row at once
    // instead of running along it past the tiles already placed there.
    g.VerticalFirst = g.TileStep == Up && from.Row <= origin.Row && origin.Row <= to.Row && origin.Row != g.NumRows
                      && origin.Col != g.NumCols;

    // Already there: the step is kept, unless the walk must still go down out of the row.
    if (from == to && !g.VerticalFirst)
        return;

    if (to.Col < from.Col && !g.VerticalFirst) {
        if (IsAdmitted(g, from, origin, Left))
            step = Left;
        else
            VerticalFallback(g, from.Row, step);
    } else if (from.Col >= to.Col || g.VerticalFirst) {
        const Step vertical = to.Row < from.Row ? Up : Down;
        if (IsAdmitted(g, from, origin, vertical))
            step = vertical;
        else
            HorizontalFallback(g, from.Col, step);
    } else {
        if (IsAdmitted(g, from, origin, Right))
            step = Right;
        else
            VerticalFallback(g, from.Row, step);
    }
}

void WalkStep(Game& g, Cell& point, Cell blank, Cell origin, Step& step)
{
    point = point + step;
    ChooseStep(g, point, blank, origin, step);
}

void AdvanceTile(Game& g, Cell tile, Cell target, std::int16_t& blankCol, std::int16_t& blankRow)
{
    g.Arrived = false;
    if (tile == target) {
        LockIfHome(g, target);
        g.Arrived = true;
        return;
    }

    // The tile's own step is chosen with no direction set, so the origin rule cannot refuse it.
    const Cell origin = tile;
    g.TileStep = {};
    g.VerticalFirst = false;
    Step step;
    ChooseStep(g, tile, target, origin, step);
    g.TileStep = step;

    const Cell blank{blankCol, blankRow};
    const Cell into = tile + step;
    if (into == blank) {
        MoveTile(g, tile.Col, tile.Row, blankCol, blankRow);
        if (into == target) {
            g.Arrived = true;
            LockIfHome(g, target);
        }
        return;
    }

    // The path is traced afresh from the tile on every call and never stored: each call moves the
    // blank one cell back along it, and the next call finds the shorter rest of the same path.
    Cell point = tile;
    while (point + step != blank && WalkBudgetLeft(g)) {
        WalkStep(g, point, blank, origin, step);
        if (point + step != blank)
            ++g.WalkCount;
    }
    if (WalkBudgetLeft(g))
        MoveTile(g, point.Col, point.Row, blankCol, blankRow);
}

bool Place(Game& g, bool& pending, Cell tile, Cell target, std::int16_t& blankCol, std::int16_t& blankRow)
{
    if (WalkBudgetLeft(g) && pending)
        AdvanceTile(g, tile, target, blankCol, blankRow);
    if (g.Arrived)
        pending = false;
    return g.Moved;
}
