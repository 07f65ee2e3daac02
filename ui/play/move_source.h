// SPDX-License-Identifier: GPL-3.0-or-later
// MoveSource, where AUTO and Hint get their moves: the classic solver, or with "Short Solutions"
// on, a plan worked out on the solution worker's thread: the fewest moves on 16 cells or fewer, a
// short plan beyond. It serves the board it was made for, and is dropped as a whole when the
// player takes the board back or a new board comes.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/game.h"
#include "solver/plan/planned_move.h"
#include "ui/play/solution_worker.h"

#include <vector>

class MoveSource : public QObject {
    Q_OBJECT

public:
    MoveSource(Game& g, SolutionWorker& worker, QObject* parent = nullptr);

    // The Move menu's "Short Solutions". Either way the solves start afresh: the plan's moves
    // may have changed the board under the classic solver.
    void FollowShortSolutions(bool on);

    // AUTO was pressed: a plan is asked for at once, so that the notice shows from the press and
    // not from the first tick.
    void PrepareAutoPlay();
    // One auto-play tick: the next move, or none while the plan is worked out.
    void Tick();
    // One move, as AUTO would make it next. A hint asked for while the plan is worked out is made
    // when the plan comes; asked for again meanwhile, it is still one move.
    void Hint();

    // The board is no longer the source's: the classic solver starts afresh, the plan goes.
    void Drop();

signals:
    // The plan is being worked out, and then no longer.
    void Working(bool busy);

private:
    bool FollowsPlan() const;
    // True when the plan is ready to follow; otherwise it is asked for, once.
    bool PlanReady();
    void OnAnswered(SolutionWorker::Purpose purpose, SolutionWorker::Outcome outcome,
        const std::vector<Step>& blankSteps);
    void DropPlan();
    void MakeWaitingHint();

    Game& g;
    SolutionWorker& Worker;
    bool ShortSolutions = false;
    enum class PlanState { None, Waiting, Ready, Unusable };
    PlanState PlanNow = PlanState::None;
    ShortPlan Plan;
    bool HintWaiting = false;
};
