// SPDX-License-Identifier: GPL-3.0-or-later
// GameEvents, the game core's view in the window: every event of the game as a Qt signal, so that
// each part of the window reacts to what concerns it, connected in one place.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/view.h"

#include <functional>

class GameEvents : public QObject, public GameView {
    Q_OBJECT

public:
    using QObject::QObject;

    // Who answers the core's questions; without one, every question is answered no.
    void SetQuestionAnswerer(std::function<bool(Question)> answerer) { Answerer = std::move(answerer); }

    void BoardLeaving() override { emit Leaving(); }
    void BoardLaidOut(int cols, int rows) override { emit LaidOut(cols, rows); }
    void DealStarted() override { emit Dealing(); }
    void WorkStarted() override { emit Working(true); }
    void WorkFinished() override { emit Working(false); }
    void TileMoved(int tile, Cell from, Cell to, std::int16_t moveCount) override
    {
        emit Moved(tile, from, to, moveCount);
    }
    void BoardSolved() override { emit Solved(); }
    void AutoPlayFinished() override { emit AutoPlayDone(); }
    bool PlayerAgrees(Question question) override { return Answerer && Answerer(question); }

signals:
    void Leaving();
    void LaidOut(int cols, int rows);
    void Dealing();
    void Working(bool busy);
    // A tile slid from one cell into the blank beside it; every move, undo and redo comes here.
    void Moved(int tile, Cell from, Cell to, std::int16_t moveCount);
    void Solved();
    void AutoPlayDone();

private:
    std::function<bool(Question)> Answerer;
};
