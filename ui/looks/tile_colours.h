// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles' colours: plain, by the row each tile belongs in, or by the group in which the classic
// solver brings it home. A few hues in turn, light on a light board and deep on a dark one, each
// with its number readable at 4.5 to 1 or more.
#pragma once

#include "core/cell.h"

#include <QColor>

struct ModernColours;

enum class TileColouring { Plain, ByRow, Fringe };

// A coloured tile's face, lit from above, and the colour of its number.
struct TileShade {
    QColor Top;
    QColor Bottom;
    QColor Number;
};

// How many hues the groups take in turn: more than a board's neighbouring groups ever need.
inline constexpr int TileHueCount = 8;

// The group whose colour the tile at home in `home` takes on a board of cols x rows: its row, or
// its group in the classic solver's order. Plain puts every tile in one.
int ColourGroup(TileColouring colouring, Cell home, int cols, int rows);

// The shade of a group in the Classic look: light faces, whose numbers stay black.
TileShade ClassicShade(int group);
// The shade of a group in the Modern look with these colours: light faces on a light board, deep
// ones on a dark board, with the look's own number colour.
TileShade ModernShade(int group, const ModernColours& colours);
