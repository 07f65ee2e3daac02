// SPDX-License-Identifier: GPL-3.0-or-later
// BestMoves, "Best" beside Moves: the fewest moves that solve the board as it was dealt or opened,
// asked of the solution worker for every new board of at most 16 cells.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/game.h"
#include "solver/exact/plan_board.h"
#include "ui/play/best_shown.h"
#include "ui/play/solution_worker.h"

#include <vector>

class BestMoves : public QObject {
    Q_OBJECT

public:
    BestMoves(Game& g, SolutionWorker& worker, QObject* parent = nullptr);

    // Best stands for the board the game started from, as dealt or first opened, and does not
    // follow the player's moves; a board the shortest solver cannot serve shows none. A Best
    // already known, kept in a saved game, is shown until the one worked out replaces it; that one
    // is kept in the record.
    void WorkOut();
    // The answer under way is no longer wanted.
    void Drop();

signals:
    // Best for the board, and its moves once found.
    void Changed(BestShown shown, int moves);

private:
    void OnAnswered(SolutionWorker::Purpose purpose, SolutionWorker::Outcome outcome,
        const std::vector<Step>& blankSteps);

    Game& g;
    SolutionWorker& Worker;
    // The start last asked about, and the last whose Best was worked out, with that Best.
    PlanBoard Asked;
    PlanBoard WorkedOut;
    std::int16_t WorkedOutBest = -1;
};
