// SPDX-License-Identifier: GPL-3.0-or-later
// The board of a deal code dealt into the game in play, as a size item deals one of its size.
#pragma once

#include "core/deal_code.h"

class GamePlay;

// The game on the board is dropped without a question, as for File > New; nothing is dealt while
// the game items are dead, during auto-play.
void DealFromCode(GamePlay& play, const DealCode& code);
