// SPDX-License-Identifier: GPL-3.0-or-later
// The row stage: fills every row but the last two, left to right, one move per call.
#pragma once

#include "core/game.h"

#include <cstdint>

// One step of the row stage, at most one move. The blank variables are BlankCol and BlankRow and
// end on the blank's new cell. Sets TwoRowStage once the cursor reaches row NumRows - 1.
// Precondition: Moved is false and ProtectedLabel is NoTileLabel.
void RowStageStep(Game& g, std::int16_t& blankCol, std::int16_t& blankRow);
