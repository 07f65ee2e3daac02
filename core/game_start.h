// SPDX-License-Identifier: GPL-3.0-or-later
// Where a game began: the board as dealt or first opened, from which its history leads, and the
// way back to it.
#pragma once

struct Game;

// The board in play becomes the start of the game: its history leads from here, at the present
// MoveCount, and the fewest moves that solve it are not known yet.
void MakeBoardTheStart(Game& g);

// Lays the start out again as a game of its own: Moves 0, nothing to undo or redo, the start's Best
// kept, the clock waiting for the next move, the game assisted. Precondition: a board of the
// start's size is in play.
void RestartFromTheStart(Game& g);
