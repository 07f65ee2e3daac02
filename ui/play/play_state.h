// SPDX-License-Identifier: GPL-3.0-or-later
// The window's play state, and the one table that says what each state lets the player do.
#pragma once

// No board yet; a board the player moves; the solver moving it; a board that is solved.
enum class PlayState { Empty, Playing, AutoPlaying, Finished };

// What the menu items may do: the game items (every item that changes the game on the board; e&Xit
// and the menus themselves are not among them), Save, and the moves of the Move menu.
struct ActionsEnabled {
    bool GameItems = true;
    bool Restart = false;
    bool Save = false;
    bool Undo = false;
    bool Redo = false;
    bool Hint = false;
    bool CopyCode = false; // Edit > Copy Deal Code
    bool CopyGame = false; // Edit > Copy Game
};

// What the controls around the board may do in a state.
struct ControlsEnabled {
    bool MoveButtons = false;
    bool AutoButton = false;
};

// The menu items in the state; Undo and Redo only when there is a move to take back or make again,
// Copy Deal Code only when the board has a code. Paste Game is a game item.
ActionsEnabled ActionsIn(PlayState state, bool canUndo, bool canRedo, bool hasCode);
ControlsEnabled ControlsIn(PlayState state);
