// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the board in play can still be solved, wherever its blank stands.
#pragma once

#include "core/game.h"

// True when sliding can turn the board into the goal. BoardMatchesGoal says whether it already is.
// Precondition: the board holds the goal's labels, each once, and the blank once.
bool CanBeSolved(const Game& g);
