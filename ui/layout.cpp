// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the window out for a board, showing the board, and switching groups of controls on and off.
#include "main_window.h"

#include "fonts.h"
#include "solver_state.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

// In twips throughout. The halves are exact: (cols + 1) * 180 puts AutoButton at 900 for four
// columns, where an integer (cols + 1) / 2 * 360 would put it at 720.
void MainWindow::PlaceControls()
{
    const int cols = g.NumCols;
    const int rows = g.NumRows;
    SetTwipsLeft(AutoButton, (cols + 1) * 180);
    SetTwipsTop(AutoButton, rows * 360 + 1080);
    SetTwipsLeft(LeftButton, cols * 360 + 1080);
    SetTwipsTop(LeftButton, (rows + 1) * 180 + 360);
    SetTwipsLeft(RightButton, cols * 360 + 1800);
    SetTwipsTop(RightButton, (rows + 1) * 180 + 360);
    SetTwipsLeft(UpButton, cols * 360 + 1440);
    SetTwipsTop(UpButton, (rows + 1) * 180);
    SetTwipsLeft(DownButton, cols * 360 + 1440);
    SetTwipsTop(DownButton, (rows + 1) * 180 + 720);
    SetTwipsTop(SizeLabel, 360);
    SetTwipsLeft(SizeLabel, cols * 180);
    SizeLabel->setText(QStringLiteral("%1 X %2").arg(cols).arg(rows));
    ShowDesignedFont(SizeLabel);
    SetTwipsLeft(MovesCaption, cols * 360 + 1080);
    SetTwipsTop(MovesCaption, 100);
    SetTwipsLeft(MoveCountField, cols * 360 + 1800);
    SetTwipsTop(MoveCountField, 100);
    SetTwipsLeft(BestCaption, cols * 360 + 1080);
    SetTwipsTop(BestCaption, 400);
    SetTwipsLeft(BestField, cols * 360 + 1800);
    SetTwipsTop(BestField, 400);
}

// SetupLayout has hidden every tile button, so only the board's own tiles are shown here.
void MainWindow::ShowBoard()
{
    StartHint->hide();
    SaveItem->setEnabled(true);
    ShowMoveCount(g.MoveCount);
    ResetSolver(g);
    PlaceControls();
    EnableMoveButtons();
    EnableMenus();
    for (std::int16_t row = 1; row <= g.NumRows; ++row) {
        for (std::int16_t col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            if (label == BlankLabel) {
                g.BlankCol = col;
                g.BlankRow = row;
                continue;
            }
            QPushButton* tile = TileButtons[label.TileNumber()];
            tile->show();
            SetTwipsLeft(tile, col * CellTwips);
            SetTwipsTop(tile, row * CellTwips + CellTwips);
        }
    }
    ShowPlayControls();
    WorkOutPar();
}

void MainWindow::ShowPlayControls()
{
    for (QWidget* control :
        std::initializer_list<QWidget*>{SizeLabel, AutoButton, LeftButton, RightButton, UpButton, DownButton, MovesCaption, MoveCountField})
        control->show();
}

void MainWindow::HidePlayControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             LeftButton, RightButton, UpButton, DownButton, MovesCaption, MoveCountField, BestCaption, BestField})
        control->hide();
    UpdateMoveItems();
}

void MainWindow::EnableMoveButtons()
{
    for (QPushButton* button : {LeftButton, RightButton, UpButton, DownButton, AutoButton}) {
        button->setEnabled(true);
        button->show();
    }
    UpdateMoveItems();
}

// Save is left to the callers: a finished board must not be saved.
void MainWindow::EnableMenus()
{
    SetGameItemsEnabled(true);
}

// The items that change the game on the board; e&Xit and the menus themselves are not among them.
void MainWindow::SetGameItemsEnabled(bool enabled)
{
    for (const SpeedItem& speed : SpeedItems)
        speed.Item->setEnabled(enabled);
    for (QAction* item : SizeItems)
        item->setEnabled(enabled);
    for (QAction* item : {OpenItem, AboutItem, CustomSizeItem, ShortestItem})
        item->setEnabled(enabled);
}

void MainWindow::CaptionTiles()
{
    for (int i = 0; i < int(TileButtons.size()); ++i) {
        TileButtons[i]->setText(QString::number(i));
        TileButtons[i]->setFocusPolicy(Qt::NoFocus);
    }
}

// The buttons stay visible but dead; tile clicks die with them, since they test LeftButton.
void MainWindow::ShowFinished()
{
    for (QPushButton* button : {AutoButton, LeftButton, RightButton, UpButton, DownButton})
        button->setEnabled(false);
    UpdateMoveItems();
    AutoPlayTimer.stop();
    SaveItem->setEnabled(false);
    EnableMenus();
}
