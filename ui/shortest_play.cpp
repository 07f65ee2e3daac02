// SPDX-License-Identifier: GPL-3.0-or-later
// Shortest solutions in the window: Best, the par of the board as dealt or opened, and AUTO and
// Hint following a shortest plan when the Move menu's "Shortest Solutions" is on.
#include "main_window.h"

#include "solver_state.h"
#include "tile_board.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

ShortestWorker& MainWindow::Shortest()
{
    if (!Worker) {
        Worker = std::make_unique<ShortestWorker>(ShortestCacheFolder);
        connect(Worker.get(), &ShortestWorker::Answered, this, &MainWindow::OnShortestAnswered);
    }
    return *Worker;
}

// Every new board comes here from ShowBoard. Best stands for the board as it is now, and does not
// follow the player's moves; a board the solver cannot serve shows none.
void MainWindow::WorkOutPar()
{
    DropPlan();
    TileBoard board;
    const bool served = ReadTileBoard(g, board);
    BestCaption->setVisible(served);
    BestField->setVisible(served);
    if (!served) {
        if (Worker)
            Worker->Drop(ShortestWorker::Purpose::Par);
        return;
    }
    BestField->setText(QStringLiteral("…"));
    BestField->setToolTip(BestCaption->toolTip());
    Shortest().Request(ShortestWorker::Purpose::Par, board);
}

void MainWindow::OnShortestAnswered(ShortestWorker::Purpose purpose, ShortestWorker::Outcome outcome,
                                    const std::vector<Step>& blankSteps)
{
    const bool found = outcome == ShortestWorker::Outcome::Found;
    if (purpose == ShortestWorker::Purpose::Par) {
        BestField->setText(found ? QString::number(blankSteps.size()) : QStringLiteral("—"));
        if (outcome == ShortestWorker::Outcome::Unsolvable)
            BestField->setToolTip(QStringLiteral("No moves can solve this board."));
        return;
    }

    HideWorkingNotice();
    // Without a plan, AUTO and Hint go on as the classic solver would on this board.
    PlanNow = found ? PlanState::Ready : PlanState::Unusable;
    Plan.BlankSteps = blankSteps;
    Plan.Made = 0;
    if (HintWaiting) {
        HintWaiting = false;
        OnHintTriggered();
    }
}

bool MainWindow::FollowsPlan() const
{
    return ShortestItem->isChecked() && ShortestSupported(g.NumCols, g.NumRows) && PlanNow != PlanState::Unusable;
}

bool MainWindow::PlanReady()
{
    if (PlanNow == PlanState::None) {
        TileBoard board;
        if (!ReadTileBoard(g, board)) {
            PlanNow = PlanState::Unusable;
            return false;
        }
        PlanNow = PlanState::Waiting;
        ShowWorkingNotice();
        Shortest().Request(ShortestWorker::Purpose::Plan, board);
    }
    return PlanNow == PlanState::Ready;
}

void MainWindow::DropPlan()
{
    if (Worker)
        Worker->Drop(ShortestWorker::Purpose::Plan);
    if (PlanNow == PlanState::Waiting)
        HideWorkingNotice();
    PlanNow = PlanState::None;
    Plan.BlankSteps.clear();
    Plan.Made = 0;
    HintWaiting = false;
}

// The classic solver starts afresh too: the plan's moves may have changed the board under it.
void MainWindow::OnShortestToggled(bool on)
{
    DropPlan();
    ResetSolver(g);
    Remembered.ShortestSolutions = on;
}

void MainWindow::RestartSolves()
{
    ResetSolver(g);
    DropPlan();
}
