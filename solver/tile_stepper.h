// SPDX-License-Identifier: GPL-3.0-or-later
// The tile stepper: one move that brings a tile nearer its target, walking the blank around it.
#pragma once

#include "core/game.h"

#include <cstdint>

// Walk steps that one stage step may spend in all; WalkCount reaching it marks a failed walk.
constexpr std::int16_t WalkBudget = 100;

// False once a walk of this stage step has failed: nothing more may move in it.
inline bool WalkBudgetLeft(const Game& g)
{
    return g.WalkCount < WalkBudget;
}

inline bool ShowsGoal(const Game& g, Cell cell)
{
    return LabelAt(g.Board, cell) == LabelAt(g.Goal, cell);
}

// Locks the cell when it shows its goal label; never unlocks.
void LockIfHome(Game& g, Cell cell);

// Sets step to the next step from the from cell towards the to cell, steering around the protected
// tile, locked cells and the tile's own path; leaves it unchanged when from and to are one cell,
// unless the walk must first go down out of the row being filled.
// Precondition: from, to and origin lie on the board.
void ChooseStep(Game& g, Cell from, Cell to, Cell origin, Step& step);

// Right, or left from the last column.
void HorizontalFallback(const Game& g, std::int16_t fromCol, Step& step);

// Down, or up from the last row.
void VerticalFallback(const Game& g, std::int16_t fromRow, Step& step);

// Moves the walk point by the step, then chooses the next step towards the blank.
void WalkStep(Game& g, Cell& point, Cell blank, Cell origin, Step& step);

// At most one move towards bringing the tile in the tile cell onto the target: the tile itself when
// the blank lies on its step, otherwise the blank one cell along a walk from that step to the blank.
// Sets Arrived, may raise WalkCount (100 is a failed walk, and nothing moves). The blank variables
// end on the blank's new cell.
// Precondition: (blankCol, blankRow) holds the blank; tile and target lie on the board.
void AdvanceTile(Game& g, Cell tile, Cell target, std::int16_t& blankCol, std::int16_t& blankRow);

// One placement step of a stage: its AdvanceTile call unless it is done or a walk of this stage step
// has failed, then its pending flag cleared if the latest call, made now or in an earlier tick,
// reports the tile arrived. True when a tile moved, and the stage step ends there.
bool Place(Game& g, bool& pending, Cell tile, Cell target, std::int16_t& blankCol, std::int16_t& blankRow);
