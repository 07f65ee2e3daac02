// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the splash timer, and the Type, Speed and Exit menu items.
#include "main_window.h"

#include "board.h"
#include "deal.h"

#include <QAction>
#include <QLabel>

void MainWindow::ShowStartState()
{
    g.ManualMode = true;
    g.SplashTicks = 0;
    g.Speed = 4;
    SplashTimer.setInterval(500);
    SplashTimer.start();
    CaptionTiles();
}

// The splash goes on the fourth tick, about two seconds in, whether or not a board is up. Then
// the game left in play comes back, or the empty window says how to begin.
void MainWindow::OnSplashTick()
{
    const std::int16_t old = g.SplashTicks;
    g.SplashTicks = std::int16_t(old + 1);
    if (old == 3) {
        SplashTimer.stop();
        SplashPicture->hide();
        RestoreKeptGame();
        if (g.NumCols == 0)
            StartHint->show();
    }
}

// The current game is dropped without a question.
void MainWindow::DealSquare(std::int16_t n)
{
    g.NumCols = n;
    g.NumRows = n;
    SetupLayout(g);
    NewBoard(g);
    ShowBoard();
}

void MainWindow::ChooseSpeed(const SpeedItem& item)
{
    g.Speed = item.Speed;
    UncheckSpeeds();
    item.Item->setChecked(true);
}

void MainWindow::UncheckSpeeds()
{
    for (const SpeedItem& speed : SpeedItems)
        speed.Item->setChecked(false);
}

void MainWindow::Exit()
{
    close();
}
