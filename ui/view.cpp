// SPDX-License-Identifier: GPL-3.0-or-later
// The view operations through which the game core and the solver change the window.
#include "main_window.h"

#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <thread>

double MainWindow::GetTileButtonLeft(int tile)
{
    return TwipsGeometry(TileButtons[tile]).left();
}

void MainWindow::SetTileButtonLeft(int tile, double left)
{
    const QRect before = TileButtons[tile]->geometry();
    SetTwipsLeft(TileButtons[tile], left);
    ShowStep(TileButtons[tile], before);
}

double MainWindow::GetTileButtonTop(int tile)
{
    return TwipsGeometry(TileButtons[tile]).top();
}

void MainWindow::SetTileButtonTop(int tile, double top)
{
    const QRect before = TileButtons[tile]->geometry();
    SetTwipsTop(TileButtons[tile], top);
    ShowStep(TileButtons[tile], before);
}

// A slide runs inside one handler and never returns to the event loop, so each step is painted
// here and now, the button and the background it uncovers, and then held on screen. A repaint
// alone takes a fraction of a millisecond, too short for the eye to follow twenty steps.
void MainWindow::ShowStep(QPushButton* button, const QRect& before)
{
    if (button->isVisible())
        BoardArea->repaint(before.united(button->geometry()));
    if (StepHold.count() == 0)
        return;
    // Each step is due one hold after the previous one, so a sleep that wakes a little late is
    // made good by the next step and the slide keeps its length. A step more than two holds behind
    // starts the count afresh: it is the first of a new slide, or the machine stalled, and racing
    // to catch up would show as the tile jumping.
    const auto now = std::chrono::steady_clock::now();
    StepDue = now - StepDue > 2 * StepHold ? now + StepHold : StepDue + StepHold;
    std::this_thread::sleep_until(StepDue);
}

void MainWindow::ShowMoveCount(std::int16_t count)
{
    MoveCountField->setText(QString::number(count));
    if (MoveCountField->isVisible())
        MoveCountField->repaint();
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

void MainWindow::HideTileButtons()
{
    for (QPushButton* button : TileButtons)
        button->hide();
}

void MainWindow::ResetAutoButton()
{
    AutoButton->hide();
    AutoButton->setText(QStringLiteral("AUTO"));
}
