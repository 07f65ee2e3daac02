// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game core and the solver see it: what happened in the game, in the game's own
// terms. The core never draws, animates or sizes anything; the window decides how each event shows.
#pragma once

#include "core/cell.h"

#include <cstdint>

// What the core may ask the player before it goes on.
enum class Question { ReplaceSavedGame };

class GameView {
public:
    virtual ~GameView() = default;

    // The board in play is about to be cleared for another: a new deal, a restart or a game read
    // from a file. The record still holds the game it leaves, its moves and its clock.
    virtual void BoardLeaving() = 0;
    // The board was laid out for a new size: no tiles on it yet, no moves, auto-play off.
    virtual void BoardLaidOut(int cols, int rows) = 0;
    // A deal has begun: the last board's caption and play controls go until the new board shows.
    virtual void DealStarted() = 0;
    // The game is busy, as while a deal is shuffled, and then no longer.
    virtual void WorkStarted() = 0;
    virtual void WorkFinished() = 0;
    // The tile slid from its cell into the blank beside it; moveCount is MoveCount after the move.
    virtual void TileMoved(int tile, Cell from, Cell to, std::int16_t moveCount) = 0;
    // The board matches the goal: no further move can be made, and auto-play stops.
    virtual void BoardSolved() = 0;
    // The solver's last move solved the board.
    virtual void AutoPlayFinished() = 0;
    // Returns once the player has answered: true for yes. A reflex answer must lose nothing.
    virtual bool PlayerAgrees(Question question) = 0;
};

// A view for a game nobody watches: a file read to review or replay it, or a solve being timed.
class UnseenView : public GameView {
public:
    void BoardLeaving() override {}
    void BoardLaidOut(int, int) override {}
    void DealStarted() override {}
    void WorkStarted() override {}
    void WorkFinished() override {}
    void TileMoved(int, Cell, Cell, std::int16_t) override {}
    void BoardSolved() override {}
    void AutoPlayFinished() override {}
    bool PlayerAgrees(Question) override { return false; }
};
