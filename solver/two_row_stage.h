// SPDX-License-Identifier: GPL-3.0-or-later
// The two-row stage: the last two rows column by column, then the bottom-right 2 x 2 corner.
#pragma once

#include "core/game.h"

#include <cstdint>

// One step of the two-row stage, at most one move. The blank variables are BlankCol and BlankRow
// and end on the blank's new cell.
// Precondition: Moved is false and ProtectedLabel is NoTileLabel.
void TwoRowStageStep(Game& g, std::int16_t& blankCol, std::int16_t& blankRow);

// Moves the blank one cell down, or in the last row one cell right; nothing in the bottom-right cell.
void CornerFinish(Game& g, std::int16_t& blankCol, std::int16_t& blankRow);
