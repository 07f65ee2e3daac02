// SPDX-License-Identifier: GPL-3.0-or-later
// TileFaces, what the tiles' faces show over the look that draws them: plain, or coloured by row
// or by the classic solver's groups.
#pragma once

#include "ui/board/styled_control.h"
#include "ui/looks/tile_colours.h"

#include <QObject>

#include <vector>

class BoardLook;
class QWidget;

class TileFaces : public QObject {
    Q_OBJECT

public:
    // `tiles` are the board's tiles in the order of their numbers, as BoardView hands them over:
    // tiles[k] shows tile k. They are drawn afresh whenever the look is.
    TileFaces(BoardLook& look, const StyledControls& tiles);

    // The board's size in play: the colours follow the tiles' home cells on it.
    void LayOutFor(int cols, int rows);

    void SetColouring(TileColouring colouring);
    TileColouring Colouring() const { return Shown; }

private:
    void Colour();

    BoardLook& Look;
    std::vector<QWidget*> Tiles;
    int Cols = 0;
    int Rows = 0;
    TileColouring Shown = TileColouring::Plain;
};
