#include "tile_stepper.h"

#include "board.h"

namespace {

// The walk looks for the blank starting on the cell the tile must step into. Were it to step back
// along the tile's line from that side, it would run through the tile's own cell and slide the tile
// backwards, undoing the very step it prepares. Beyond the tile, on the far side, the same step
// leads away from the tile and is harmless; refusing it there can trap the walk between two cells
// for good, with the blank straight ahead.
bool RunsBackThroughTile(const Game& g, Cell from, Cell origin, Step step)
{
    if (step.Dx == -1)
        return from.Row == origin.Row && from.Col > origin.Col && g.TileRight;
    if (step.Dx == 1)
        return from.Row == origin.Row && from.Col < origin.Col && g.TileLeft;
    if (step.Dy == -1)
        return from.Col == origin.Col && from.Row > origin.Row && g.TileDown;
    return from.Col == origin.Col && from.Row < origin.Row && g.TileUp;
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
    step = fromCol < g.NumCols ? Step{1, 0} : Step{-1, 0};
}

void VerticalFallback(const Game& g, std::int16_t fromRow, Step& step)
{
    step = fromRow < g.NumRows ? Step{0, 1} : Step{0, -1};
}

void ChooseStep(Game& g, Cell from, Cell to, Cell origin, Step& step)
{
    // A tile stepping up is as a rule rising into the row being filled. A walk that starts in that
    // row and must reach a blank no higher than the tile goes down first, leaving the row at once
    // instead of running along it past the tiles already placed there.
    g.VerticalFirst = g.TileUp && from.Row <= origin.Row && origin.Row <= to.Row &&
                      origin.Row != g.NumRows && origin.Col != g.NumCols;

    if (to.Col < from.Col && !g.VerticalFirst) {
        constexpr Step left{-1, 0};
        if (IsAdmitted(g, from, origin, left))
            step = left;
        else
            VerticalFallback(g, from.Row, step);
    } else if (from.Col >= to.Col || g.VerticalFirst) {
        Step candidate;
        if (to.Row < from.Row)
            candidate = {0, -1};
        else if (!g.VerticalFirst && from.Row >= to.Row)
            return;
        else
            candidate = {0, 1};
        if (IsAdmitted(g, from, origin, candidate))
            step = candidate;
        else
            HorizontalFallback(g, from.Col, step);
    } else {
        constexpr Step right{1, 0};
        if (IsAdmitted(g, from, origin, right))
            step = right;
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
    g.TileUp = false;
    g.TileDown = false;
    g.TileLeft = false;
    g.TileRight = false;
    g.VerticalFirst = false;
    Step step;
    ChooseStep(g, tile, target, origin, step);
    g.TileUp = step.Dy == -1;
    g.TileDown = step.Dy == 1;
    g.TileRight = step.Dx == 1;
    g.TileLeft = step.Dx == -1;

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
