// SPDX-License-Identifier: GPL-3.0-or-later
// The one game record: every piece of state the game has, shared by the core, the solver and the window.
#pragma once

#include "core/cell.h"
#include "core/file_failure.h"
#include "core/history.h"
#include "core/label.h"
#include "core/play_clock.h"
#include "core/random.h"
#include "core/view.h"

#include <array>
#include <cstdint>
#include <string>

// Grids are indexed [row][col], 0..10 each way; rows 1..NumRows and columns 1..NumCols are in play.
constexpr int GridSize = 11;
using LabelGrid = std::array<std::array<Label, GridSize>, GridSize>;
using FlagGrid = std::array<std::array<bool, GridSize>, GridSize>;

// The row-end manoeuvre on the last cell of a row; each last cell starts it afresh.
struct RowEndProgress {
    bool Started = false;
    bool ShiftBackStarted = false;
    bool LiftPending = true;
    bool SlidePending = true;
    friend bool operator==(const RowEndProgress&, const RowEndProgress&) = default;
};

// The row stage; CurCol and CurRow say which cell it fills.
struct RowStageProgress {
    bool Started = false;
    RowEndProgress RowEnd;
    friend bool operator==(const RowStageProgress&, const RowStageProgress&) = default;
};

// The placements of the current column's pair, then of the corner's; each column starts them
// afresh. A is the tile whose home is the column's upper cell, B the one whose home is its lower.
struct PairProgress {
    Label UpperGoalLabel; // A
    Label LowerGoalLabel; // B
    bool PendBUp = true;
    bool PendAAway = true;
    bool DetourBegun = false; // step 2 has been tried: the detour runs to its end
    bool PendBUpAgain = true;
    bool PendABeside = true;
    bool DetourOpen = true;
    bool PendABesideAgain = true;
    bool PendBDown = true;
    bool PendALeft = true;
    bool PendCornerFirst = true;
    bool PendCornerSecond = true;
    friend bool operator==(const PairProgress&, const PairProgress&) = default;
};

// The two-row stage; CurCol says which column it fills.
struct TwoRowProgress {
    bool Started = false;
    PairProgress Pair;
    friend bool operator==(const TwoRowProgress&, const TwoRowProgress&) = default;
};

struct Game {
    explicit Game(GameView& view) : View(view) {}

    GameView& View;

    // Board and moves.
    LabelGrid Board{};
    LabelGrid Goal{};
    FlagGrid Locked{};
    std::int16_t NumCols = 0;
    std::int16_t NumRows = 0;
    std::int16_t BlankCol = 0;
    std::int16_t BlankRow = 0;
    std::int16_t MoveCount = 0;
    bool ManualMode = true;
    bool Solved = false;
    bool Moved = false;
    Label SearchLabel;
    MoveHistory History;

    // Where the game began: the board as dealt, or as first opened from a file that did not say,
    // with its move count and the fewest moves that solve it (-1 while unknown). A saved game's
    // history leads from here to the board.
    LabelGrid StartBoard{};
    std::int16_t StartMoveCount = 0;
    std::int16_t StartBest = -1;
    // The seed the board was dealt from, when it was dealt: with the size, its deal code. A board
    // opened from a file has none; a restart keeps it.
    std::uint64_t DealSeed = 0;
    bool HasDealCode = false;

    // The clock of the board in play. A game is assisted once AUTO or Hint has made a move, or it
    // was restarted, opened from a file or came back at start-up: a new deal alone clears it.
    PlayClock Clock;
    bool Assisted = false;

    // Solver progress, kept from tick to tick. The cursors are set where their stage or shift
    // begins, so no reset touches them.
    std::int16_t CurCol = 0;
    std::int16_t CurRow = 0;
    std::int16_t ShiftCol = 0; // the column the row-end manoeuvre's shift has reached
    bool TwoRowStage = false;
    bool IgnoreLocks = false;
    Label ProtectedLabel;
    RowStageProgress RowStage;
    TwoRowProgress TwoRow;
    // The tile stepper's latest call. TileStep is the tile's own step, none while it is chosen.
    bool Arrived = false;
    std::int16_t WalkCount = 0;
    Step TileStep;
    bool VerticalFirst = false;

    // Saved games.
    std::string GamePath;
    bool FileFailed = false;
    // What made the last read or save fail, and the system's error number (errno) where the
    // system gave one; None and 0 after a read or save that did not fail.
    FileFailure FileFailureKind = FileFailure::None;
    int FileSystemError = 0;
    bool PathRejected = false;

    // The dealer's source of seeds; tests make it repeatable.
    DealRandom Random;
};

inline Label& LabelAt(LabelGrid& grid, Cell cell)
{
    return grid[cell.Row][cell.Col];
}
inline const Label& LabelAt(const LabelGrid& grid, Cell cell)
{
    return grid[cell.Row][cell.Col];
}
