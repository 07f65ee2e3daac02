// SPDX-License-Identifier: GPL-3.0-or-later
// The Move menu: Undo, Redo and Hint, and when they can be used.
#include "main_window.h"

#include "history.h"
#include "hint.h"
#include "solver_state.h"

#include <QAction>
#include <QPushButton>

// Undo is a move by hand: the solver starts afresh, and a board taken back to the goal is
// finished as the move that solves it would finish it.
void MainWindow::OnUndoTriggered()
{
    if (!MoveButtonsLive() || !CanUndo(g))
        return;
    RestartSolves();
    UndoMove(g);
    FinishManualMove();
}

void MainWindow::OnRedoTriggered()
{
    if (!MoveButtonsLive() || !CanRedo(g))
        return;
    RestartSolves();
    RedoMove(g);
    FinishManualMove();
}

// The solver keeps its progress, so hints in a row follow the solve AUTO would make and AUTO
// carries it on; a hint that solves the board ends as auto-play does. A hint asked for while the
// plan is worked out is made when the plan comes; asked for again meanwhile, it is still one move.
void MainWindow::OnHintTriggered()
{
    if (!MoveButtonsLive())
        return;
    if (!FollowsPlan())
        HintMove(g);
    else if (PlanReady())
        PlannedTick(g, Plan);
    else
        HintWaiting = true;
    UpdateMoveItems();
}

void MainWindow::UpdateMoveItems()
{
    const bool live = MoveButtonsLive();
    UndoItem->setEnabled(live && CanUndo(g));
    RedoItem->setEnabled(live && CanRedo(g));
    HintItem->setEnabled(live);
}

// The four direction buttons always share one state; tile clicks test LeftButton as well.
bool MainWindow::MoveButtonsLive() const
{
    return !LeftButton->isHidden() && LeftButton->isEnabled();
}
