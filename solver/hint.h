// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the one move that auto-play would make next, made without starting auto-play.
#pragma once

#include "core/game.h"

// Runs auto-play ticks until one of them moves a tile or the board is solved; a solve ends as
// auto-play's does. The solver is not reset, so hints in a row follow one solve and AUTO carries it on.
void HintMove(Game& g);
