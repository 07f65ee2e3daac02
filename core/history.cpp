// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include "board.h"

static_assert(HistoryCapacity == MaxMoveCount, "the history holds every move that Moves can show");

namespace {

int RingIndex(const MoveHistory& history, int fromOldest)
{
    return (history.Oldest + fromOldest) % HistoryCapacity;
}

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

void ClearHistory(Game& g)
{
    g.History.Oldest = 0;
    g.History.Done = 0;
    g.History.Undone = 0;
}

void RecordMove(Game& g, SlideWay way, bool counted)
{
    MoveHistory& history = g.History;
    history.Undone = 0;
    if (history.Done == HistoryCapacity)
        history.Oldest = std::int16_t(RingIndex(history, 1));
    else
        ++history.Done;
    history.Moves[RingIndex(history, history.Done - 1)] = {way, counted};
}

bool CanUndo(const Game& g)
{
    return g.History.Done > 0;
}

bool CanRedo(const Game& g)
{
    return g.History.Undone > 0;
}

// The last move's tile stands one step beyond the blank, the way it slid; it slides back.
void UndoMove(Game& g)
{
    MoveHistory& history = g.History;
    if (!CanUndo(g))
        return;
    const PastMove& last = history.Moves[RingIndex(history, history.Done - 1)];
    const Cell blank{g.BlankCol, g.BlankRow};
    const Cell tile = blank + StepOf(last.Way);
    if (!ShiftTileIntoBlank(g, tile))
        return;
    --history.Done;
    ++history.Undone;
    if (last.Counted && g.MoveCount > 0)
        --g.MoveCount;
    ReportMove(g, tile, blank);
}

// After an undo the tile stands one step before the blank, the way it first slid.
void RedoMove(Game& g)
{
    MoveHistory& history = g.History;
    if (!CanRedo(g))
        return;
    PastMove& next = history.Moves[RingIndex(history, history.Done)];
    const Step way = StepOf(next.Way);
    const Cell blank{g.BlankCol, g.BlankRow};
    const Cell tile = blank + Step{std::int16_t(-way.Dx), std::int16_t(-way.Dy)};
    if (!ShiftTileIntoBlank(g, tile))
        return;
    ++history.Done;
    --history.Undone;
    next.Counted = CountMove(g);
    ReportMove(g, tile, blank);
}

void RestartFromTheStart(Game& g)
{
    const LabelGrid start = g.StartBoard;
    const std::int16_t best = g.StartBest;
    SetupLayout(g);
    g.Board = start;
    MakeBoardTheStart(g);
    g.StartBest = best;
}

void MakeBoardTheStart(Game& g)
{
    g.StartBoard = g.Board;
    g.StartMoveCount = g.MoveCount;
    g.StartBest = -1;
}
