// SPDX-License-Identifier: GPL-3.0-or-later
// The trailer a save appends after the board: where the game began, the moves made since and the
// time of each on the game's clock, so that undo, redo and the clock carry on after the game is
// opened again. A reader that knows nothing of it reads the board part alone, as before.
#pragma once

#include "core/game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Layout of the trailer. Numbers are unsigned, high byte first; N is columns x rows, M is U + R.
// Saves write version 2; version 1 is still read.
//
// Version 1:
//
//   offset       bytes  field
//   0            4      magic "TVHS"
//   4            1      version, 1
//   5            N      the start board: its cells in row order as in the board part, the blank 255
//   5+N          2      the start's move count, 0..32767
//   7+N          2      Best: the fewest moves that solve the start, 0..32767, or 65535 when unknown
//   9+N          2      U, the moves undo can take back, 0..32767
//   11+N         2      R, the moves redo can make again; U + R <= 32767
//   13+N         U+R    the moves, each the way its tile slid: 'L', 'R', 'U' or 'D'; first the U
//                       moves from the oldest, then the R moves in the order redo makes them
//   13+N+M       4      CRC-32 (the checksum of zlib and PNG) of every trailer byte before it
//
// Version 2: version 1's fields up to the moves, with 2 as the version, then
//
//   13+N+M       4M     the time of each move on the game's clock, in milliseconds, in the moves'
//                       order; the clock starts at a game's first move, so that move's time is 0
//   13+N+5M      4      the clock's time so far: at the save, or the final time of a solved board
//   17+N+5M      1      1 when the clock has started, 0 when no move has been made since the deal
//                       or the restart
//   18+N+5M      4      CRC-32 of every trailer byte before it
//
// The trailer runs to the end of the file: a byte after it, or a trailer cut short, makes it not
// count. It counts only when it is whole, its version is 1 or 2 and its checksum is right, when its
// U moves, made from the start board with the start's move count, lead to the board part exactly,
// board and move count (so the board's count is the start's plus the U moves that counted), and
// its R moves can be made from there. A move made with the count at 32767 leaves it there, as in
// play. In version 2 the clock byte is 0 or 1; a clock not started has 0 for its time and every
// move's; no move's time is above the clock's, and the U moves' times never go down from the
// oldest. Anything else after the board part is ignored, and the game begins at the board as
// opened. A Best that no solution of the start could have, below the bound of its tiles' distances
// or of the other parity, is read as unknown. A reader of version 1 alone finds a version it does
// not know, so it ignores the version 2 trailer and opens the board part as it stands.

constexpr int MaxFileCells = 100;
constexpr unsigned char BlankCellByte = 255;
constexpr std::size_t TrailerSizeWithoutCellsAndMoves = 17;
// Version 2 adds 4 bytes a move, the clock's time and its byte.
constexpr std::size_t TimedTrailerSizeWithoutCellsAndMoves = TrailerSizeWithoutCellsAndMoves + 5;
constexpr std::size_t TimedTrailerBytesPerMove = 5;
constexpr std::size_t MaxTrailerSize = TimedTrailerSizeWithoutCellsAndMoves + MaxFileCells
                                       + TimedTrailerBytesPerMove * HistoryCapacity;

// A board as the file holds it: its size, its move count, and its cells in row order.
struct FileBoard {
    int Cols = 0;
    int Rows = 0;
    std::int16_t MoveCount = 0;
    std::array<unsigned char, MaxFileCells> Cells{};
};

// The board in play, as the file holds it. Precondition: a board of 3..10 columns and rows.
FileBoard FileBoardOf(const Game& g);

// The board before the oldest move the history keeps, with its move count: `board`, the board in
// play, with the moves done taken back. False when they do not lead back from it.
bool KeptStartOf(const Game& g, const FileBoard& board, FileBoard& start);

// What a trailer that counts says. Moves points into the trailer's bytes: U + R ways, and Times,
// in version 2, to their times, 4 bytes each; version 1 has none, and its clock has not started.
struct TrailerHistory {
    std::array<unsigned char, MaxFileCells> StartCells{};
    std::int16_t StartMoveCount = 0;
    std::int16_t StartBest = -1;
    int Undo = 0;
    int Redo = 0;
    const unsigned char* Moves = nullptr;
    const unsigned char* Times = nullptr;
    std::uint32_t ClockMs = 0;
    bool ClockStarted = false;
};

// Appends the version 2 trailer of the game in play to the bytes of its board part. Nothing is
// appended when there is nothing to undo or redo, Best is unknown and the clock has not started,
// since the board part alone says as much, or when the history does not lead to the board. When the ring has forgotten the oldest
// moves, the trailer starts at the board before the oldest kept move, with Best unknown.
void AppendTrailer(const Game& g, const FileBoard& board, std::vector<unsigned char>& bytes);

// True when the bytes after the board part are a trailer that counts, which it then describes.
// Precondition: the board part has been read and checked: 3..10 columns and rows, each tile once.
bool ReadTrailer(const FileBoard& board, std::span<const unsigned char> bytes, TrailerHistory& history);

// Puts the trailer's start, moves and clock into the record, whose board is already the board
// part's: undo and redo then work as they did before the save, and the clock waits at the saved
// time for the next move. Nothing is shown or slid.
// Precondition: ReadTrailer accepted the trailer for the board part the record now holds.
void RestoreHistory(Game& g, const TrailerHistory& history);
