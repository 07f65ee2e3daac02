// SPDX-License-Identifier: GPL-3.0-or-later
// The line under "Completed" that says what the win was: how many moves it took, against the
// fewest possible where Best is known, or how many moves the computer made, or that a hint made
// the last.
#pragma once

#include <QString>

// The player solved the board in `moves` moves since the start; `best` is the fewest that solve
// the start, or below zero when not known.
QString PlayerWinDetails(int moves, int best);

// Auto-play solved the board, making `moves` moves.
QString AutoPlayWinDetails(int moves);

// A hint made the move that solved the board, the last of `moves` since the start.
QString HintWinDetails(int moves);
