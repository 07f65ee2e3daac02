// SPDX-License-Identifier: GPL-3.0-or-later
// The view operations through which the game core and the solver change the window.
#include "main_window.h"

#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

double MainWindow::GetTileButtonLeft(int tile)
{
    return TwipsGeometry(TileButtons[tile]).left();
}

void MainWindow::SetTileButtonLeft(int tile, double left)
{
    Slide.Step(TileButtons[tile], QPointF(left, GetTileButtonTop(tile)));
}

double MainWindow::GetTileButtonTop(int tile)
{
    return TwipsGeometry(TileButtons[tile]).top();
}

void MainWindow::SetTileButtonTop(int tile, double top)
{
    Slide.Step(TileButtons[tile], QPointF(GetTileButtonLeft(tile), top));
}

// The count belongs to the board on screen: while a slide is drawn it still shows the moves
// before it, and takes the new count when the tile arrives.
void MainWindow::ShowMoveCount(std::int16_t count)
{
    ShownMoveCount = count;
    if (!Slide.IsDrawing())
        ShowPendingMoveCount();
}

void MainWindow::ShowPendingMoveCount()
{
    MoveCountField->setText(QString::number(ShownMoveCount));
}

void MainWindow::ShowWorkingNotice()
{
    WorkingNotice->show();
    WorkingNotice->raise();
    if (WorkingNotice->isVisible())
        WorkingNotice->repaint();
}

void MainWindow::HideWorkingNotice()
{
    WorkingNotice->hide();
    if (isVisible())
        BoardArea->repaint(WorkingNotice->geometry());
}

void MainWindow::HideSizeLabel()
{
    SizeLabel->hide();
}

// A slide still being drawn ends first, so that no button moves after the board is laid out anew.
void MainWindow::HideTileButtons()
{
    Slide.Finish();
    for (QPushButton* button : TileButtons)
        button->hide();
}

void MainWindow::ResetAutoButton()
{
    AutoButton->hide();
    AutoButton->setText(QStringLiteral("AUTO"));
}
