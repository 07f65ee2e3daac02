// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the solver tests: starting a board as the window shows one, and reading a tick's move.
#pragma once

#include "core/game.h"
#include "solver/auto_play.h"
#include "solver/solver_state.h"
#include "tests/support/board_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << '(' << cell.Col << ", " << cell.Row << ')';
}
inline void PrintTo(const Step& step, std::ostream* out)
{
    *out << '(' << step.Dx << ", " << step.Dy << ')';
}

// Sets the board up as a newly shown one: tiles on their cells, blank found, no moves, solver reset.
inline void StartBoard(Game& g, RecordingView& view, int cols, int rows, std::string_view text)
{
    SetBoard(g, cols, rows, text);
    view.PlaceTiles(g);
    g.MoveCount = 0;
    ResetSolver(g);
}

// The move between two blank cells, as "<label> <fromCol>,<fromRow> <toCol>,<toRow>": the tile now in
// the old blank cell came from the new one. "-" when the blank did not move.
inline std::string MoveText(const Game& g, Cell oldBlank)
{
    const Cell newBlank{g.BlankCol, g.BlankRow};
    if (newBlank == oldBlank)
        return "-";
    return std::string(LabelAt(g.Board, oldBlank).Text()) + ' ' + std::to_string(newBlank.Col) + ','
           + std::to_string(newBlank.Row) + ' ' + std::to_string(oldBlank.Col) + ',' + std::to_string(oldBlank.Row);
}

// One auto-play tick; its move in MoveText's form. Fails the test if the tick made more than one move.
inline std::string PlayTick(Game& g)
{
    const Cell blank{g.BlankCol, g.BlankRow};
    const std::int16_t moves = g.MoveCount;
    AutoPlayTick(g);
    EXPECT_LE(g.MoveCount - moves, 1);
    EXPECT_EQ(g.Moved, g.MoveCount != moves);
    return MoveText(g, blank);
}

// The locked cells of the board in row order, as "col,row" joined by spaces.
inline std::string LockedCells(const Game& g)
{
    std::string text;
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (g.Locked[row][col])
                text += (text.empty() ? "" : " ") + std::to_string(col) + ',' + std::to_string(row);
    return text;
}
