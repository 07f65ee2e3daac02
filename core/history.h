// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the game on the board, kept for undo and redo: a ring that holds the newest ones.
// The ring only keeps and hands out moves; undo and redo slide the tiles with the other moves.
#pragma once

#include <array>
#include <cstdint>

struct Game;

// As many moves as MoveCount can show. The ring is part of the game record, so no move ever
// allocates: its room is there before the first game starts.
constexpr int HistoryCapacity = 32767;

// The way a move's tile slid into the blank, named as the L, R, U and D buttons name it.
enum class SlideWay : std::uint8_t { Left, Right, Up, Down };

struct PastMove {
    // When the move was made on the game's clock, which starts at the first move: the first is 0.
    // Redo stamps the move it makes again.
    std::uint32_t TimeMs = 0;
    SlideWay Way = SlideWay::Left;
    // A move made with MoveCount already at its top did not raise it, and its undo must not
    // lower it: then undo and redo always bring back the count the board was shown with.
    bool Counted = false;
};
// The ring holds HistoryCapacity of them in the game record: each byte of a move is 32 KB more.
static_assert(sizeof(PastMove) == 8, "a move's time, way and count, and no more");

struct MoveHistory {
    std::array<PastMove, HistoryCapacity> Moves{};
    std::int16_t Oldest = 0; // where the oldest kept move stands in Moves
    std::int16_t Done = 0;   // moves that undo can take back, counted from the oldest
    std::int16_t Undone = 0; // moves taken back that redo can make again, right after them
};

// The letter a move is written with, in saved games, the games database and its exports: 'L', 'R',
// 'U' or 'D', the way its tile slid, as the buttons name it.
char LetterOf(SlideWay way);
// The way a letter names; false for any other byte.
bool WayOfLetter(unsigned char letter, SlideWay& way);

// Forgets every move; a new or loaded board starts with nothing to undo or redo.
void ClearHistory(Game& g);

// Keeps a move that MoveTile has just made, stamped with the game's clock, which the move starts
// if it waits; what could be redone is gone. When the ring is full the oldest move makes room.
void RecordMove(Game& g, SlideWay way, bool counted);

// The move kept fromOldest moves after the oldest one. Precondition: fromOldest < Done + Undone.
const PastMove& MoveFromOldest(const MoveHistory& history, int fromOldest);

bool CanUndo(const Game& g);
bool CanRedo(const Game& g);

// The move that undo would take back, and the one that redo would make again.
// Precondition: CanUndo, and CanRedo.
PastMove& LastDoneMove(Game& g);
PastMove& NextUndoneMove(Game& g);

// The last move done has been taken back: redo comes to it next. Precondition: CanUndo.
void MarkLastUndone(Game& g);
// The next move undone has been made again. Precondition: CanRedo.
void MarkNextRedone(Game& g);
