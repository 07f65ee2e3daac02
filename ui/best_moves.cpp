// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_moves.h"

#include "play_controls.h"
#include "tile_board.h"

BestMoves::BestMoves(ShortestWorker& worker, PlayControls& controls, QObject* parent)
    : QObject(parent), Worker(worker), Controls(controls)
{
    // Every answer from the shared worker arrives here. OnAnswered ignores any whose purpose is
    // not Par.
    connect(&Worker, &ShortestWorker::Answered, this, &BestMoves::OnAnswered);
}

void BestMoves::WorkOut(const Game& g)
{
    TileBoard board;
    // When the board cannot be read, the figure is hidden and any Par request already made is
    // dropped, instead of asking the worker again.
    if (!ReadTileBoard(g, board)) {
        Controls.HideBest();
        Drop();
        return;
    }
    Controls.ShowBestWorkingOut();
    Worker.Request(ShortestWorker::Purpose::Par, board);
}

void BestMoves::Drop()
{
    Worker.Drop(ShortestWorker::Purpose::Par);
}

void BestMoves::OnAnswered(ShortestWorker::Purpose purpose, ShortestWorker::Outcome outcome,
                           const std::vector<Step>& blankSteps)
{
    if (purpose != ShortestWorker::Purpose::Par)
        return;
    // The figure shown is the number of blank steps in the path found. Otherwise ShowNoBest is
    // told whether the board was unsolvable.
    if (outcome == ShortestWorker::Outcome::Found)
        Controls.ShowBest(int(blankSteps.size()));
    else
        Controls.ShowNoBest(outcome == ShortestWorker::Outcome::Unsolvable);
}
