// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's entry point: one step of the current stage, at most one move, then the test for the solve.
#pragma once

#include "core/game.h"

// Called once per auto-play tick; a move it makes marks the game assisted, and a move that solves
// the board is reported as auto-play finished.
void AutoPlayTick(Game& g);
