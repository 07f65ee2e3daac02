// SPDX-License-Identifier: GPL-3.0-or-later
// AUTO and MANUAL: the solver makes one move per AutoPlayTimer tick while the player's controls are locked.
#include "main_window.h"

#include "auto_play.h"

#include <QAction>
#include <QPushButton>

#include <cmath>

// Switching off keeps the solver's progress: switched on again, it carries on where it stopped.
void MainWindow::ToggleAutoPlay()
{
    const int interval = int(std::lround(360.0 / g.Speed));
    if (g.ManualMode) {
        DisableMenusForAuto();
        g.ManualMode = false;
        AutoPlayTimer.start();
        AutoPlayTimer.setInterval(interval);
        AutoButton->setText(QStringLiteral("MANUAL"));
        // Asked for at once, so that the notice shows from the press and not from the first tick.
        if (FollowsPlan())
            PlanReady();
    } else {
        g.ManualMode = true;
        AutoPlayTimer.stop();
        AutoButton->setText(QStringLiteral("AUTO"));
        SaveItem->setEnabled(true);
        EnableMoveButtons();
        EnableMenus();
    }
}

// A new board can arrive while the timer still runs (from the Custom window); its ticks must
// then do nothing until AUTO is pressed again. Ticks wait, too, while the plan is worked out.
void MainWindow::OnAutoPlayTick()
{
    if (g.ManualMode)
        return;
    if (!FollowsPlan())
        AutoPlayTick(g);
    else if (PlanReady())
        PlannedTick(g, Plan);
}

void MainWindow::DisableMoveButtons()
{
    for (QPushButton* button : {LeftButton, RightButton, UpButton, DownButton})
        button->setEnabled(false);
    UpdateMoveItems();
}

// e&Xit and the three menus themselves stay live: the player can always leave.
void MainWindow::DisableMenusForAuto()
{
    DisableMoveButtons();
    SetGameItemsEnabled(false);
    SaveItem->setEnabled(false);
}
