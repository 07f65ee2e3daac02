// SPDX-License-Identifier: GPL-3.0-or-later
// The board and its moves: sliding a tile with its animation, finding labels, testing for the solve.
#pragma once

#include "game.h"

#include <cstdint>

constexpr std::int16_t MaxMoveCount = 32767;

// Slides the tile in (tileCol, tileRow) into the blank cell (blankCol, blankRow) and swaps the
// variables, so the blank variables end on the tile's former cell. Counts the move and keeps it
// for undo.
// Precondition: the blank cell holds BlankLabel and is next to the tile in its row or column.
void MoveTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow);

// MoveTile's slide without the count and the history, which undo and redo keep themselves.
// Precondition as MoveTile's.
void ShiftTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow);

// Adds one to MoveCount unless it is at MaxMoveCount; true when it did.
bool CountMove(Game& g);

// The way a tile that takes this step slides. Precondition: one of the four unit steps.
SlideWay WayOf(Step tileStep);

// Moves the tile button one cell, Speed twips per step, from the tile's cell towards the destination.
void AnimateSlide(Game& g, std::int16_t destCol, std::int16_t destRow, std::int16_t tileCol, std::int16_t tileRow);

// The first cell in row order holding SearchLabel; the bottom-right cell when there is none.
void FindLabel(const Game& g, std::int16_t& col, std::int16_t& row);

// The same search for a label of the caller's, leaving SearchLabel to the solver that relies on it.
Cell FindTile(const Game& g, Label label);

// The cell of the tile that belongs at the target cell; leaves that tile's label in SearchLabel.
void FindGoalTile(Game& g, std::int16_t& col, std::int16_t& row, std::int16_t targetCol, std::int16_t targetRow);

// Blanks every cell of the current size; Goal and Locked stay.
void ClearBoard(Game& g);

// True when every cell of the current size holds its goal label. Solved keeps the answer of the
// last CheckSolved, which a new board does not clear; this asks afresh.
bool BoardMatchesGoal(const Game& g);

// Sets Solved, and puts the window in the finished state when the board matches the goal.
void CheckSolved(Game& g);

// Lays the window out for the size in NumCols and NumRows: no tiles, an empty board, no moves
// and none to undo or redo, auto-play off.
void SetupLayout(Game& g);
