// SPDX-License-Identifier: GPL-3.0-or-later
// The trailer a save appends after the board: where the game began and the moves made since,
// so that undo and redo carry on after the game is opened again. A reader that knows nothing of
// it reads the board part alone, as before.
#pragma once

#include "core/game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Layout of the trailer, version 1. Numbers are unsigned, high byte first; N is columns x rows.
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
//   13+N+U+R     4      CRC-32 (the checksum of zlib and PNG) of every trailer byte before it
//
// The trailer runs to the end of the file. It counts only when it is whole and its checksum is
// right, and when its U moves, made from the start board with the start's move count, lead to the
// board part exactly, board and move count, and its R moves can be made from there. A move made
// with the count at 32767 leaves it there, as in play. Anything else after the board part is
// ignored, and the game begins at the board as opened. A Best that no solution of the start could
// have, below the bound of its tiles' distances or of the other parity, is read as unknown.

constexpr int MaxFileCells = 100;
constexpr unsigned char BlankCellByte = 255;
constexpr std::size_t TrailerSizeWithoutCellsAndMoves = 17;
constexpr std::size_t MaxTrailerSize = TrailerSizeWithoutCellsAndMoves + MaxFileCells + HistoryCapacity;

// A board as the file holds it: its size, its move count, and its cells in row order.
struct FileBoard {
    int Cols = 0;
    int Rows = 0;
    std::int16_t MoveCount = 0;
    std::array<unsigned char, MaxFileCells> Cells{};
};

// The board in play, as the file holds it. Precondition: a board of 3..10 columns and rows.
FileBoard FileBoardOf(const Game& g);

// What a trailer that counts says. Moves points into the trailer's bytes: U + R ways.
struct TrailerHistory {
    std::array<unsigned char, MaxFileCells> StartCells{};
    std::int16_t StartMoveCount = 0;
    std::int16_t StartBest = -1;
    int Undo = 0;
    int Redo = 0;
    const unsigned char* Moves = nullptr;
};

// Appends the trailer of the game in play to the bytes of its board part. Nothing is appended
// when there is nothing to undo or redo and Best is unknown, since the board part alone says as
// much, or when the history does not lead to the board. When the ring has forgotten the oldest
// moves, the trailer starts at the board before the oldest kept move, with Best unknown.
void AppendTrailer(const Game& g, const FileBoard& board, std::vector<unsigned char>& bytes);

// True when the bytes after the board part are a trailer that counts, which it then describes.
// Precondition: the board part has been read and checked: 3..10 columns and rows, each tile once.
bool ReadTrailer(const FileBoard& board, std::span<const unsigned char> bytes, TrailerHistory& history);

// Puts the trailer's start and moves into the record, whose board is already the board part's:
// undo and redo then work as they did before the save. Nothing is shown or slid.
// Precondition: ReadTrailer accepted the trailer for the board part the record now holds.
void RestoreHistory(Game& g, const TrailerHistory& history);
