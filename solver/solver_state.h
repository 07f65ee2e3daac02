// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's progress and locks, and the reset that returns it to its start.
#pragma once

#include "core/game.h"

// Both stages back at their start and every lock cleared. The cursors and the tile stepper's
// per-call fields are left as they are: each is set before it is read.
void ResetSolver(Game& g);
void ClearLocks(Game& g);
