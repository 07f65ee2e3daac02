// SPDX-License-Identifier: GPL-3.0-or-later
// The board and its moves: sliding a tile, finding labels, testing for the solve.
#pragma once

#include "core/game.h"

#include <cstdint>

constexpr std::int16_t MaxMoveCount = 32767;

// Slides the tile in (tileCol, tileRow) into the blank cell (blankCol, blankRow) and swaps the
// variables, so the blank variables end on the tile's former cell. Counts the move, keeps it for
// undo and tells the view.
// Precondition: the blank cell holds BlankLabel and is next to the tile in its row or column.
void MoveTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow);

// MoveTile's slide on the board alone, without the count, the history and the view, which undo
// and redo see to themselves.
// Precondition as MoveTile's.
void ShiftTile(Game& g, std::int16_t& tileCol, std::int16_t& tileRow, std::int16_t& blankCol, std::int16_t& blankRow);

// Adds one to MoveCount unless it is at MaxMoveCount; true when it did.
bool CountMove(Game& g);

// The way a tile that takes this step slides. Precondition: one of the four unit steps.
SlideWay WayOf(Step tileStep);
// The step a tile takes when it slides this way.
Step StepOf(SlideWay way);
// The way back: the way a tile slides to undo a slide, and the way the blank goes as a tile slides.
SlideWay OppositeWay(SlideWay way);
// On a board written as its cells in row order, the cell of the tile that would slide this way into
// the blank at `blank`, or -1 when the blank stands at that edge.
int SlidingCell(int cols, int rows, int blank, SlideWay way);

// Moves the tile beside the blank that can slide this way into it, through MoveTile; false, with
// nothing moved, when the blank stands at that edge of the board.
bool SlideIntoBlank(Game& g, SlideWay way);

// Slides the last move's tile back into the blank and takes the move off MoveCount; an undo is a
// move for the clock, which it starts if it waits. Does nothing when there is nothing to undo.
// Precondition: the history is that of the board in play (SetupLayout clears it for a new one).
void UndoMove(Game& g);

// Makes the last move taken back again, and counts and stamps it as MoveTile does.
// Does nothing when there is nothing to redo. Precondition as UndoMove's.
void RedoMove(Game& g);

// Tells the view that the tile now in `to` came from `from`, with the count as it now stands. A
// cell without a tile reports nothing.
void ReportMove(Game& g, Cell from, Cell to);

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

// Sets Solved; when the board matches the goal, stops the clock and tells the view.
void CheckSolved(Game& g);

// Starts an empty game of the size in NumCols and NumRows, first telling the view that the game in
// the record is leaving the board: no tiles, no moves and none to undo or
// redo, nothing on the clock, auto-play off; the view lays itself out for it.
void SetupLayout(Game& g);
