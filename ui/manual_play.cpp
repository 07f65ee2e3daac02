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
    CheckSolved(g);
    if (g.Solved)
        ShowMessageBox("Completed", "Congratulations", MessageStyle::ExclamationOk);
}

// The solver is reset even when the slide is refused: the player has taken the board back.
void MainWindow::OnLeftClicked()
{
    ResetSolver(g);
    SlideTileLeft();
}

void MainWindow::OnRightClicked()
{
    ResetSolver(g);
    SlideTileRight();
}

void MainWindow::OnUpClicked()
{
    ResetSolver(g);
    SlideTileUp();
}

void MainWindow::OnDownClicked()
{
    ResetSolver(g);
    SlideTileDown();
}

// The blank takes one step towards a tile in its row or column; the clicked tile itself moves
// only when it is the blank's neighbour. LeftButton is disabled while auto-play runs and once the
// board is finished, and then clicks are ignored.
void MainWindow::OnTileClicked(int index)
{
    if (!LeftButton->isEnabled())
        return;
    const Label kept = g.SearchLabel;
    g.SearchLabel = Label::OfNumber(index);
    std::int16_t col = 0;
    std::int16_t row = 0;
    FindLabel(g, col, row);
    if (col == g.BlankCol || row == g.BlankRow) {
        if (g.BlankCol < col) {
            ResetSolver(g);
            SlideTileLeft();
        } else if (col < g.BlankCol) {
            ResetSolver(g);
            SlideTileRight();
        } else if (g.BlankRow < row) {
            ResetSolver(g);
            SlideTileUp();
        } else if (row < g.BlankRow) {
            ResetSolver(g);
            SlideTileDown();
        }
    }
    // The solver may be mid-search between ticks; a click must not disturb what it looks for.
    g.SearchLabel = kept;
}
