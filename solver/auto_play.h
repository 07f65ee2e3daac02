// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's entry point: one step of the current stage, at most one move, then the test for the solve.
#pragma once

#include "game.h"

// Called once per auto-play tick; announces the solve with "Completed" / "Auto Play".
void AutoPlayTick(Game& g);
