// SPDX-License-Identifier: GPL-3.0-or-later
// The tile faces, made over the look and the board's tiles and wired to what changes them: the
// board laid out, and the View menu's Colours and Tiles items, Choose Picture's dialog among them;
// their notices go to the window's status bar.
#pragma once

class BoardLook;
class BoardView;
class GameActions;
class GameEvents;
class QMainWindow;
class TileFaces;

TileFaces* MakeTileFaces(BoardLook& look, const BoardView& board, GameEvents& events, GameActions& actions,
    QMainWindow& window);
