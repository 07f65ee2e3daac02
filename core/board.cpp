// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

static_assert(HistoryCapacity == MaxMoveCount, "the history holds every move that Moves can show");

namespace {

bool OnBoard(const Game& g, Cell cell)
{
    return cell.Col >= 1 && cell.Col <= g.NumCols && cell.Row >= 1 && cell.Row <= g.NumRows;
}

// Slides the tile in the given cell into the blank, unless a stale history points off the board.
bool ShiftTileIntoBlank(Game& g, Cell tile)
{
    if (!OnBoard(g, tile))
        return false;
    ShiftTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
    return true;
}

} // namespace

void MoveTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const Cell from{tileCol, tileRow};
    const Cell to{blankCol, blankRow};
    const SlideWay way = WayOf(Step{std::int16_t(to.Col - from.Col), std::int16_t(to.Row - from.Row)});
    ShiftTile(g, tileCol, tileRow, blankCol, blankRow);
    // Every move on the board, by hand or by the solver, passes here, so the history misses none.
    RecordMove(g, way, CountMove(g));
    ReportMove(g, from, to);
}

void ShiftTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const std::int16_t oldBlankCol = blankCol;
    const std::int16_t oldBlankRow = blankRow;
    // The caller may pass the same variables twice over, so read the tile's cell before writing.
    const std::int16_t oldTileCol = tileCol;
    const std::int16_t oldTileRow = tileRow;
    blankCol = oldTileCol;
    blankRow = oldTileRow;
    tileCol = oldBlankCol;
    tileRow = oldBlankRow;

    g.Board[oldBlankRow][oldBlankCol] = g.Board[oldTileRow][oldTileCol];
    g.Board[oldTileRow][oldTileCol] = BlankLabel;
    g.Moved = true;
}

// The count stops at the top of its 16-bit field, so it can always be shown and saved.
bool CountMove(Game& g)
{
    if (g.MoveCount >= MaxMoveCount)
        return false;
    ++g.MoveCount;
    return true;
}

SlideWay WayOf(Step tileStep)
{
    if (tileStep.Dx < 0)
        return SlideWay::Left;
    if (tileStep.Dx > 0)
        return SlideWay::Right;
    return tileStep.Dy < 0 ? SlideWay::Up : SlideWay::Down;
}

// Told once the board and the count have changed: the tile now stands in `to`, the blank in `from`.
void ReportMove(Game& g, Cell from, Cell to)
{
    const int tile = LabelAt(g.Board, to).TileNumber();
    if (tile >= 0)
        g.View.TileMoved(tile, from, to, g.MoveCount);
}

Step StepOf(SlideWay way)
{
    switch (way) {
    case SlideWay::Left:
        return {-1, 0};
    case SlideWay::Right:
        return {1, 0};
    case SlideWay::Up:
        return {0, -1};
    case SlideWay::Down:
        break;
    }
    return {0, 1};
}

SlideWay OppositeWay(SlideWay way)
{
    switch (way) {
    case SlideWay::Left:
        return SlideWay::Right;
    case SlideWay::Right:
        return SlideWay::Left;
    case SlideWay::Up:
        return SlideWay::Down;
    case SlideWay::Down:
        break;
    }
    return SlideWay::Up;
}

// The tile stands one step back from the blank, against the way it slides.
int SlidingCell(int cols, int rows, int blank, SlideWay way)
{
    const Step step = StepOf(way);
    const int col = blank % cols - step.Dx;
    const int row = blank / cols - step.Dy;
    return col >= 0 && col < cols && row >= 0 && row < rows ? row * cols + col : -1;
}

// The tile that slides this way into the blank stands one step against it.
bool SlideIntoBlank(Game& g, SlideWay way)
{
    const Step step = StepOf(way);
    Cell tile{std::int16_t(g.BlankCol - step.Dx), std::int16_t(g.BlankRow - step.Dy)};
    if (tile.Col < 1 || tile.Col > g.NumCols || tile.Row < 1 || tile.Row > g.NumRows)
        return false;
    MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
    return true;
}

void FindLabel(const Game& g, std::int16_t& col, std::int16_t& row)
{
    const Cell cell = FindTile(g, g.SearchLabel);
    col = cell.Col;
    row = cell.Row;
}

Cell FindTile(const Game& g, Label label)
{
    for (std::int16_t row = 1; row <= g.NumRows; ++row)
        for (std::int16_t col = 1; col <= g.NumCols; ++col)
            if (g.Board[row][col] == label)
                return {col, row};
    return {g.NumCols, g.NumRows};
}

void FindGoalTile(Game& g, std::int16_t& col, std::int16_t& row, std::int16_t targetCol, std::int16_t targetRow)
{
    g.SearchLabel = g.Goal[targetRow][targetCol];
    FindLabel(g, col, row);
}

void ClearBoard(Game& g)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            g.Board[row][col] = BlankLabel;
}

bool BoardMatchesGoal(const Game& g)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (g.Goal[row][col] != g.Board[row][col])
                return false;
    return true;
}

void CheckSolved(Game& g)
{
    g.Solved = BoardMatchesGoal(g);
    if (!g.Solved)
        return;
    // The clock stands before the view hears of the solve, so the window shows the final time.
    StopClock(g.Clock);
    g.View.BoardSolved();
}

void SetupLayout(Game& g)
{
    g.View.BoardLeaving();
    ClearBoard(g);
    g.MoveCount = 0;
    ClearHistory(g);
    ResetClock(g.Clock);
    g.ManualMode = true;
    g.View.BoardLaidOut(g.NumCols, g.NumRows);
}

// The last move's tile stands one step beyond the blank, the way it slid; it slides back.
void UndoMove(Game& g)
{
    if (!CanUndo(g))
        return;
    const PastMove& last = LastDoneMove(g);
    const Cell blank{g.BlankCol, g.BlankRow};
    const Cell tile = blank + StepOf(last.Way);
    if (!ShiftTileIntoBlank(g, tile))
        return;
    MarkLastUndone(g);
    TimeOfMove(g.Clock);
    if (last.Counted && g.MoveCount > 0)
        --g.MoveCount;
    ReportMove(g, tile, blank);
}

// After an undo the tile stands one step before the blank, the way it first slid.
void RedoMove(Game& g)
{
    if (!CanRedo(g))
        return;
    PastMove& next = NextUndoneMove(g);
    const Step way = StepOf(next.Way);
    const Cell blank{g.BlankCol, g.BlankRow};
    const Cell tile = blank + Step{std::int16_t(-way.Dx), std::int16_t(-way.Dy)};
    if (!ShiftTileIntoBlank(g, tile))
        return;
    MarkNextRedone(g);
    next.TimeMs = TimeOfMove(g.Clock);
    next.Counted = CountMove(g);
    ReportMove(g, tile, blank);
}
