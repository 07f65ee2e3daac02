// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/move_source.h"

#include "solver/auto_play.h"
#include "solver/exact/plan_board.h"
#include "solver/hint.h"
#include "solver/solver_state.h"

#include <utility>

MoveSource::MoveSource(Game& g, SolutionWorker& worker, QObject* parent) : QObject(parent), g(g), Worker(worker)
{
    connect(&Worker, &SolutionWorker::Answered, this, &MoveSource::OnAnswered);
}

void MoveSource::FollowShortSolutions(bool on)
{
    ShortSolutions = on;
    Drop();
}

// AUTO's moves begin with the one a waiting hint would have made.
void MoveSource::PrepareAutoPlay()
{
    HintWaiting = false;
    if (FollowsPlan())
        PlanReady();
}

void MoveSource::Tick()
{
    if (!FollowsPlan())
        AutoPlayTick(g);
    else if (PlanReady())
        PlannedTick(g, Plan);
}

// The classic solver keeps its progress, so hints in a row follow the solve AUTO would make and
// AUTO carries it on.
void MoveSource::Hint()
{
    if (!FollowsPlan())
        HintMove(g);
    else if (PlanReady())
        PlannedTick(g, Plan);
    else
        HintWaiting = true;
}

// The board is still the one the hint was asked on: a move by the player, a new board or AUTO
// would have dropped the waiting hint.
void MoveSource::MakeWaitingHint()
{
    if (std::exchange(HintWaiting, false))
        Hint();
}

void MoveSource::Drop()
{
    ResetSolver(g);
    DropPlan();
}

// Without a plan, AUTO and Hint go on as the classic solver would on this board.
bool MoveSource::FollowsPlan() const
{
    return ShortSolutions && PlanNow != PlanState::Unusable;
}

bool MoveSource::PlanReady()
{
    if (PlanNow == PlanState::None) {
        PlanBoard board;
        if (!ReadPlanBoard(g, board)) {
            PlanNow = PlanState::Unusable;
            return false;
        }
        PlanNow = PlanState::Waiting;
        emit Working(true);
        Worker.Request(SolutionWorker::Purpose::Plan, board);
    }
    return PlanNow == PlanState::Ready;
}

void MoveSource::OnAnswered(SolutionWorker::Purpose purpose, SolutionWorker::Outcome outcome,
    const std::vector<Step>& blankSteps)
{
    if (purpose != SolutionWorker::Purpose::Plan)
        return;
    emit Working(false);
    PlanNow = outcome == SolutionWorker::Outcome::Found ? PlanState::Ready : PlanState::Unusable;
    Plan.BlankSteps = blankSteps;
    Plan.Made = 0;
    MakeWaitingHint();
}

void MoveSource::DropPlan()
{
    Worker.Drop(SolutionWorker::Purpose::Plan);
    if (PlanNow == PlanState::Waiting)
        emit Working(false);
    PlanNow = PlanState::None;
    Plan.BlankSteps.clear();
    Plan.Made = 0;
    HintWaiting = false;
}
