// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing: random arrangements of the tiles, dealt again until the parity test shows they can be solved.
#pragma once

#include "core/deal_code.h"
#include "core/game.h"

#include <array>
#include <cstdint>

// A board's cells in row order without a game record, the blank as 0: at most 10 x 10.
using BoardCells = std::array<std::uint8_t, (GridSize - 1) * (GridSize - 1)>;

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
// The same arrangement as cells alone: the tiles of cols x rows cells, the blank last.
void ShuffleCells(int cols, int rows, DealStream& stream, BoardCells& cells);

// The board NewBoard(g, seed) deals at the code's size, as cells: a code read where no game
// record is at hand, as in a game written as text.
BoardCells DealtCells(const DealCode& code);

// True when the board can be turned into the goal by sliding.
bool CheckParity(const Game& g);

// Pairs out of text order between the cell and every later cell in row order, blank excluded.
InversionCounts CountInversionsAfter(const Game& g, std::int16_t col, std::int16_t row);

// All pairs out of text order, blank excluded: CountInversionsAfter summed over every cell,
// counted without comparing every pair.
InversionCounts CountInversions(const Game& g);
