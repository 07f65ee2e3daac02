// SPDX-License-Identifier: GPL-3.0-or-later
// Following a planned solution one move at a time, as the game makes every move.
#pragma once

#include "core/game.h"

#include <cstddef>
#include <vector>

// A shortest solution being followed: the blank's steps, and how many of them are made.
struct ShortPlan {
    std::vector<Step> BlankSteps;
    std::size_t Made = 0;
};

// Slides the tile beside the blank, in the direction of the blank's step, into the blank, with its
// move count and the view told, through MoveTile.
// Precondition: the blank's step stays on the board.
void MakePlannedMove(Game& g, Step blankStep);

// One tick of a planned solve, as AutoPlayTick is one of the classic solve: the plan's next move,
// while it has one, which marks the game assisted, then the test for the solve, which is announced
// as auto-play announces it.
// Precondition: the plan was made for the board in play and every move since is the plan's own.
void PlannedTick(Game& g, ShortPlan& plan);
