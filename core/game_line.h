// SPDX-License-Identifier: GPL-3.0-or-later
// A game as one line of text, as speed players share it: the board it started from, the moves and
// their times.
#pragma once

#include "core/deal.h"
#include "core/deal_code.h"
#include "core/game.h"
#include "core/history.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line reads, from the left:
//
//   1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]
//
// - The start board: its rows from the top separated by "/", each row's tiles from the left
//   separated by spaces, 0 for the blank; spaces around "/" are allowed. A deal code such as
//   4x4-K7Q2M9AB may stand in its place, for the board the code deals.
// - The moves, if any: each a letter, the way its tile slides into the blank as the L, R, U and D
//   buttons name it ("L": the tile right of the blank slides left), in either case, with a count
//   when it repeats: "R3" is "R R R". Spaces between moves are optional: "RRRDLLU".
// - The times, if known, in brackets: one per move, in milliseconds on the game's clock, which
//   starts at the first move, so never going down.
//
// Writing always gives the canonical form: the board with single spaces, the moves in upper case
// with counts and a space between, and the times when the clock knows them.

// Why a line is no game: the first fault from the left.
enum class LineFault {
    None,
    NoBoard,            // the line begins with neither a board nor a deal code, at Position
    RowLengthsDiffer,   // Row, counted from 1 at the top, has not as many tiles as the first row
    SizeOutOfRange,     // Cols or Rows is not 3..10
    TileRepeated,       // Tile stands twice or more; the blank is 0
    TileMissing,        // Tile is not on the board
    CannotBeSolved,     // no moves lead from the board to the goal
    BadDealCode,        // Code says why
    UnknownLetter,      // Letter, at Position, is no move
    BadRepeat,          // the count at Position is 0 or above HistoryCapacity
    TooManyMoves,       // more moves than HistoryCapacity
    MoveOffBoard,       // move number Move (from 1), Letter, written at Position, has no tile to slide
    BadTime,            // what stands at Position in the brackets is no time in milliseconds
    TimesNotClosed,     // the brackets of the times have no end
    TimesNotOnePerMove, // Times times, not one for each move
    TimesGoDown,        // move number Move's time is before the time of the move before it
    TextAfterTimes,     // something at Position follows the times
};

// A game that reads: its start and its moves, with their times when the line gave them.
struct GameLine {
    int Cols = 0;
    int Rows = 0;
    BoardCells Cells{}; // the start board in row order, the blank as 0
    bool HasDealCode = false;
    DealCode Code; // when the line gave the board as a code
    std::vector<SlideWay> Moves;
    std::vector<std::uint32_t> TimesMs; // one per move, or empty when unknown
};

struct LineReading {
    GameLine Line; // after a fault, what was read before it: the size for SizeOutOfRange
    LineFault Fault = LineFault::None;
    // Where the fault stands, as its kind says. Position is a byte of the text as given: a letter
    // outside ASCII takes more than one byte of UTF-8.
    std::size_t Position = 0;
    char Letter = '\0';
    int Row = 0;
    int Tile = 0;
    int Move = 0;
    int Times = 0;
    CodeReading Code; // for BadDealCode
};

LineReading ReadGameLine(std::string_view text);

// The canonical line of a game that reads, as above.
std::string WriteGameLine(const GameLine& line);

// The game in play: the board before the oldest move the history keeps, the moves done since
// (not those undone), and their times when the clock has run. Precondition: a board is in play.
GameLine GameLineOf(const Game& g);

// Makes the line's game the one in play, as opening a saved game does: SetupLayout for its size,
// the start board, then its moves made, so that undo takes them back, and the clock waiting at
// the last move's time. The game is assisted; a solved board's clock stands. Nothing is shown.
// Precondition: the line came from ReadGameLine without a fault.
void LoadGameLine(Game& g, const GameLine& line);
