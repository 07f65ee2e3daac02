// SPDX-License-Identifier: GPL-3.0-or-later
// Manual play: the L, R, U and D buttons, tile clicks, and the four slides they make.
#include "main_window.h"

#include "board.h"
#include "solver_state.h"

#include <QPushButton>

void MainWindow::SlideTileLeft()
{
    if (g.BlankCol >= g.NumCols)
        return;
    std::int16_t tileCol = std::int16_t(g.BlankCol + 1);
    std::int16_t tileRow = g.BlankRow;
    MoveTile(g, tileCol, tileRow, g.BlankCol, g.BlankRow);
    FinishManualMove();
}

void MainWindow::SlideTileRight()
{
    if (g.BlankCol < 2)
        return;
    std::int16_t tileCol = std::int16_t(g.BlankCol - 1);
    std::int16_t tileRow = g.BlankRow;
    MoveTile(g, tileCol, tileRow, g.BlankCol, g.BlankRow);
    FinishManualMove();
}

void MainWindow::SlideTileUp()
{
    if (g.BlankRow >= g.NumRows)
        return;
    std::int16_t tileCol = g.BlankCol;
    std::int16_t tileRow = std::int16_t(g.BlankRow + 1);
    MoveTile(g, tileCol, tileRow, g.BlankCol, g.BlankRow);
    FinishManualMove();
}

void MainWindow::SlideTileDown()
{
    if (g.BlankRow < 2)
        return;
    std::int16_t tileCol = g.BlankCol;
    std::int16_t tileRow = std::int16_t(g.BlankRow - 1);
    MoveTile(g, tileCol, tileRow, g.BlankCol, g.BlankRow);
    FinishManualMove();
}

// CheckSolved has already put the window in the finished state when the message comes up.
void MainWindow::FinishManualMove()
{
    UpdateMoveItems();
    CheckSolved(g);
    if (g.Solved)
        ShowMessageBox("Completed", "Congratulations", MessageStyle::ExclamationOk);
}

// The solves start afresh even when the slide is refused: the player has taken the board back.
void MainWindow::OnLeftClicked()
{
    RestartSolves();
    SlideTileLeft();
}

void MainWindow::OnRightClicked()
{
    RestartSolves();
    SlideTileRight();
}

void MainWindow::OnUpClicked()
{
    RestartSolves();
    SlideTileUp();
}

void MainWindow::OnDownClicked()
{
    RestartSolves();
    SlideTileDown();
}

// The blank takes one step towards a tile in its row or column; the clicked tile itself moves
// only when it is the blank's neighbour. LeftButton is disabled while auto-play runs and once the
// board is finished, and then clicks are ignored.
void MainWindow::OnTileClicked(int tile)
{
    if (!LeftButton->isEnabled())
        return;
    const Cell cell = FindTile(g, Label::OfNumber(tile));
    if (cell.Row == g.BlankRow) {
        if (g.BlankCol < cell.Col)
            OnLeftClicked();
        else if (cell.Col < g.BlankCol)
            OnRightClicked();
    } else if (cell.Col == g.BlankCol) {
        if (g.BlankRow < cell.Row)
            OnUpClicked();
        else if (cell.Row < g.BlankRow)
            OnDownClicked();
    }
}
