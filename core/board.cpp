// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"

#include <cmath>

void MoveTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const SlideWay way = WayOf(Step{std::int16_t(blankCol - tileCol), std::int16_t(blankRow - tileRow)});
    ShiftTile(g, tileCol, tileRow, blankCol, blankRow);
    // Every move on the board, by hand or by the solver, passes here, so the history misses none.
    RecordMove(g, way, CountMove(g));
    g.View.ShowMoveCount(g.MoveCount);
}

void ShiftTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow)
{
    const std::int16_t oldBlankCol = blankCol;
    const std::int16_t oldBlankRow = blankRow;
    AnimateSlide(g, blankCol, blankRow, tileCol, tileRow);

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

void AnimateSlide(Game& g, std::int16_t destCol, std::int16_t destRow, std::int16_t tileCol, std::int16_t tileRow)
{
    const int dx = destCol - tileCol;
    const int dy = destRow - tileRow;
    const int tile = g.Board[tileRow][tileCol].TileNumber();
    if (tile < 0)
        return;

    if (destCol == tileCol) {
        // The top edge is carried in a whole number of twips, rounded half to even.
        auto top = std::int16_t(std::nearbyint(g.View.GetTileButtonTop(tile)));
        for (int step = g.Speed; step <= CellTwips; step += g.Speed) {
            top = std::int16_t(top + dy * g.Speed);
            g.View.SetTileButtonTop(tile, top);
        }
    } else {
        for (int step = g.Speed; step <= CellTwips; step += g.Speed)
            g.View.SetTileButtonLeft(tile, g.View.GetTileButtonLeft(tile) + dx * g.Speed);
    }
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
    if (g.Solved)
        g.View.ShowFinished();
}

void SetupLayout(Game& g)
{
    g.View.HideTileButtons();
    ClearBoard(g);
    g.MoveCount = 0;
    ClearHistory(g);
    g.View.ResetAutoButton();
    g.ManualMode = true;
    g.View.SetWindowSize(g.NumCols * CellTwips + 2880, g.NumRows * CellTwips + 2520);
}
