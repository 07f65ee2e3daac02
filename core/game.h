// The one game record: every piece of state the game has, shared by the core, the solver and the window.
#pragma once

#include "label.h"
#include "random.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <string>

// Grids are indexed [row][col], 0..10 each way; rows 1..NumRows and columns 1..NumCols are in play.
constexpr int GridSize = 11;
using LabelGrid = std::array<std::array<Label, GridSize>, GridSize>;
using FlagGrid = std::array<std::array<bool, GridSize>, GridSize>;

// A board cell, column first; both count from 1, rows grow downwards.
struct Cell {
    std::int16_t Col = 0;
    std::int16_t Row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A cell step: one of (-1, 0), (1, 0), (0, -1), (0, 1).
struct Step {
    std::int16_t Dx = 0;
    std::int16_t Dy = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

inline Cell operator+(Cell cell, Step step)
{
    return {std::int16_t(cell.Col + step.Dx), std::int16_t(cell.Row + step.Dy)};
}

// One cell is 360 twips; the tile in (col, row) stands at col * 360, row * 360 + 360.
constexpr int CellTwips = 360;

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
    std::int16_t Speed = 4;
    bool ManualMode = true;
    bool Solved = false;
    bool Moved = false;
    Label SearchLabel;

    // Solver progress, kept from tick to tick.
    std::int16_t CurCol = 0;
    std::int16_t CurRow = 0;
    bool RowStageStarted = false;
    bool TwoRowStage = false;
    bool TwoRowStarted = false;
    bool IgnoreLocks = false;
    Label ProtectedLabel;
    // The current column's pair: A, the tile whose home is its upper cell, and B, the lower one's.
    Label UpperGoalLabel;
    Label LowerGoalLabel;
    bool Arrived = false;
    std::int16_t WalkCount = 0;
    Step TileStep;  // the tile's own step in the latest AdvanceTile, none while it is chosen
    bool VerticalFirst = false;
    std::int16_t ShiftCol = 0;
    bool RowEndStarted = false;
    bool ShiftBackStarted = false;
    bool LiftPending = false;
    bool SlidePending = false;
    bool PendBUp = false;
    bool PendAAway = false;
    bool DetourBegun = false;  // step 2 has been tried: the detour runs to its end
    bool PendBUpAgain = false;
    bool PendABeside = false;
    bool DetourOpen = false;
    bool PendABesideAgain = false;
    bool PendBDown = false;
    bool PendALeft = false;
    bool PendCornerFirst = false;
    bool PendCornerSecond = false;

    // Saved games.
    std::string GamePath;
    bool FileFailed = false;
    bool PathRejected = false;

    // Splash picture.
    std::int16_t SplashTicks = 0;

    // The dealer's generator; tests fix its clock to make deals repeatable.
    DealRandom Random;
};

inline Label& LabelAt(LabelGrid& grid, Cell cell) { return grid[cell.Row][cell.Col]; }
inline const Label& LabelAt(const LabelGrid& grid, Cell cell) { return grid[cell.Row][cell.Col]; }
