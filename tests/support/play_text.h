// SPDX-License-Identifier: GPL-3.0-or-later
// Play written as text in tests: "L R U D" are the slides the buttons make, "u" an undo and "r"
// a redo, in the order written.
#pragma once

#include "core/board.h"
#include "core/game.h"
#include "core/history.h"

#include <sstream>
#include <string>

// The slide the L, R, U or D button makes; a slide off the board is refused, as the button refuses it.
inline void Slide(Game& g, char button)
{
    Cell tile{g.BlankCol, g.BlankRow};
    switch (button) {
    case 'L':
        tile.Col = std::int16_t(tile.Col + 1);
        break;
    case 'R':
        tile.Col = std::int16_t(tile.Col - 1);
        break;
    case 'U':
        tile.Row = std::int16_t(tile.Row + 1);
        break;
    default:
        tile.Row = std::int16_t(tile.Row - 1);
        break;
    }
    if (tile.Col < 1 || tile.Col > g.NumCols || tile.Row < 1 || tile.Row > g.NumRows)
        return;
    MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
}

inline void Play(Game& g, const std::string& actions)
{
    std::istringstream in(actions);
    std::string action;
    while (in >> action) {
        if (action == "u")
            UndoMove(g);
        else if (action == "r")
            RedoMove(g);
        else
            Slide(g, action[0]);
    }
}
