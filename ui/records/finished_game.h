// SPDX-License-Identifier: GPL-3.0-or-later
// A game that has ended, as the games database keeps it: solved, or left unfinished for a new board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FinishedGame {
    // When it ended: milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t EndedUtcMs = 0;
    int Cols = 0;
    int Rows = 0;
    // The board it started from, cells in row order: tile numbers, the blank 0.
    std::vector<unsigned char> StartCells;
    // The moves from the start to the end, each the way its tile slid: 'L', 'R', 'U' or 'D'.
    std::string Moves;
    // The time of each move on the game's clock, which starts at the first: the first is 0.
    std::vector<std::uint32_t> MoveTimesMs;
    // The clock when the game ended.
    std::uint32_t TotalMs = 0;
    // The moves the game counted: today's Moves less the start's.
    int MoveCount = 0;
    // The fewest moves that solve the start, -1 when unknown.
    int Best = -1;
    // AUTO or Hint made a move, or the game was restarted, opened or came back at start-up: it is
    // kept, but no record or average counts it.
    bool Assisted = false;
    // False for a game left unfinished when a new board was dealt over it.
    bool Solved = true;
    // The deal code of the start, empty when the board was not dealt (opened from a file, say).
    std::string DealCode;
    // The player's Move > Controls when it ended, one bit each (ControlBits in
    // ui/play/move_controls.h): 0, one step a click and arrows naming the tile's way, for every
    // game kept before there were any.
    std::uint8_t Controls = 0;
};

// What the records need of a game, without its moves: the statistics read only these.
struct GameSummary {
    std::int64_t EndedUtcMs = 0;
    std::uint32_t TotalMs = 0;
    int MoveCount = 0;
    bool Assisted = false;
    bool Solved = true;
};
