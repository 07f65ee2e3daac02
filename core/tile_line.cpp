// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tile_line.h"

#include <cstdlib>

// Every tile of the line slides against the way the blank travels towards the cell.
TileLine LineFromBlank(const Game& g, Cell cell)
{
    if (cell.Row == g.BlankRow && cell.Col != g.BlankCol)
        return {g.BlankCol < cell.Col ? SlideWay::Left : SlideWay::Right, std::abs(cell.Col - g.BlankCol)};
    if (cell.Col == g.BlankCol && cell.Row != g.BlankRow)
        return {g.BlankRow < cell.Row ? SlideWay::Up : SlideWay::Down, std::abs(cell.Row - g.BlankRow)};
    return {};
}
