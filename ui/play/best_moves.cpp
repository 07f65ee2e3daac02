// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/best_moves.h"

#include "solver/exact/plan_board.h"
#include "solver/exact/tile_board.h"

BestMoves::BestMoves(Game& g, SolutionWorker& worker, QObject* parent) : QObject(parent), g(g), Worker(worker)
{
    connect(&Worker, &SolutionWorker::Answered, this, &BestMoves::OnAnswered);
}

void BestMoves::WorkOut()
{
    // Only where it is the fewest moves: the planner's length beyond 16 cells is no par.
    PlanBoard start;
    if (!ShortestSupported(g.NumCols, g.NumRows) || !ReadPlanGrid(g, g.StartBoard, start)) {
        emit Changed(BestShown::None, -1);
        Drop();
        return;
    }
    emit Changed(BestShown::WorkingOut, -1);
    // A Best kept in a file shows at once, and is worked out again all the same: a file can hold any
    // number that its board allows, and the one found takes its place. One worked out in this run,
    // as before a Restart, stands.
    if (g.StartBest >= 0) {
        emit Changed(BestShown::Found, g.StartBest);
        if (start == WorkedOut && g.StartBest == WorkedOutBest) {
            Drop();
            return;
        }
    }
    Asked = start;
    Worker.Request(SolutionWorker::Purpose::Par, start);
}

void BestMoves::Drop()
{
    Worker.Drop(SolutionWorker::Purpose::Par);
}

void BestMoves::OnAnswered(SolutionWorker::Purpose purpose, SolutionWorker::Outcome outcome,
    const std::vector<Step>& blankSteps)
{
    if (purpose != SolutionWorker::Purpose::Par)
        return;
    if (outcome == SolutionWorker::Outcome::Found) {
        g.StartBest = std::int16_t(blankSteps.size());
        WorkedOut = Asked;
        WorkedOutBest = g.StartBest;
        emit Changed(BestShown::Found, g.StartBest);
    } else if (outcome == SolutionWorker::Outcome::Unsolvable) {
        g.StartBest = -1;
        emit Changed(BestShown::Unsolvable, -1);
    } else if (g.StartBest < 0) {
        // A search that failed, for want of memory most likely, says nothing against a Best kept.
        emit Changed(BestShown::NotFound, -1);
    }
}
