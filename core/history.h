// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the game on the board, kept for undo and redo: a ring that holds the newest ones.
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
    SlideWay Way = SlideWay::Left;
    // A move made with MoveCount already at its top did not raise it, and its undo must not
    // lower it: then undo and redo always bring back the count the board was shown with.
    bool Counted = false;
};

struct MoveHistory {
    std::array<PastMove, HistoryCapacity> Moves{};
    std::int16_t Oldest = 0; // where the oldest kept move stands in Moves
    std::int16_t Done = 0;   // moves that undo can take back, counted from the oldest
    std::int16_t Undone = 0; // moves taken back that redo can make again, right after them
};

// Forgets every move; a new or loaded board starts with nothing to undo or redo.
void ClearHistory(Game& g);

// Keeps a move that MoveTile has just made; what could be redone is gone. When the ring is full
// the oldest move makes room.
void RecordMove(Game& g, SlideWay way, bool counted);

bool CanUndo(const Game& g);
bool CanRedo(const Game& g);

// Slides the last move's tile back into the blank and takes the move off MoveCount. Does nothing when there is nothing to undo.
// Precondition: the history is that of the board in play (SetupLayout clears it for a new one).
void UndoMove(Game& g);

// Makes the last move taken back again, and counts it as MoveTile does.
// Does nothing when there is nothing to redo. Precondition as UndoMove's.
void RedoMove(Game& g);

// The board in play becomes the start of the game: its history leads from here, at the present
// MoveCount, and the fewest moves that solve it are not known yet.
void MakeBoardTheStart(Game& g);

// Lays the start out again as a game of its own: Moves 0, nothing to undo or redo, the start's Best
// kept. Precondition: a board of the start's size is in play.
void RestartFromTheStart(Game& g);
