// SPDX-License-Identifier: GPL-3.0-or-later
// Loops cut out of a plan: a plan that comes back to a position it passed can skip what lay between.
#pragma once

#include "solver/exact/plan_board.h"

#include <vector>

// Replays the blank's steps from the board and drops every stretch that leads from a position back to
// itself, so that the plan passes no position twice and ends where it ended.
// Precondition: every step stays on the board.
void CutLoops(const PlanBoard& board, std::vector<Step>& blankSteps);
