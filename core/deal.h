// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing: random arrangements of the tiles, dealt again until the parity test shows they can be solved.
#pragma once

#include "core/deal_code.h"
#include "core/game.h"

#include <cstdint>

struct InversionCounts {
    std::int16_t Board = 0;
    std::int16_t Goal = 0;
};

// Deals a solvable board of NumCols x NumRows (3..10 each) into Board and Goal, from a seed
// the dealer's source has not given just before: the board's deal code. A game of the player's
// own again, not assisted.
void NewBoard(Game& g);
// The same from a seed chosen by the caller: the board of a deal code.
void NewBoard(Game& g, std::uint64_t seed);

// One arrangement from the stream with the blank bottom right, and the goal arrangement.
void ShuffleBoard(Game& g, DealStream& stream);

// True when the board can be turned into the goal by sliding.
bool CheckParity(const Game& g);

// Pairs out of text order between the cell and every later cell in row order, blank excluded.
InversionCounts CountInversionsAfter(const Game& g, std::int16_t col, std::int16_t row);

// All pairs out of text order, blank excluded: CountInversionsAfter summed over every cell,
// counted without comparing every pair.
InversionCounts CountInversions(const Game& g);
