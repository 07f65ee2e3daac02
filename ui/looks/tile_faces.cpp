// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/tile_faces.h"

#include "ui/looks/board_look.h"

#include <QWidget>

TileFaces::TileFaces(BoardLook& look, const StyledControls& tiles) : QObject(&look), Look(look)
{
    for (const StyledControl& tile : tiles)
        Tiles.push_back(tile.Control);
    connect(&look, &BoardLook::Applied, this, &TileFaces::Colour);
}

void TileFaces::LayOutFor(int cols, int rows)
{
    Cols = cols;
    Rows = rows;
    Colour();
}

// Plain is the look's own drawing, which takes back whatever colours the tiles had.
void TileFaces::SetColouring(TileColouring colouring)
{
    const bool wasPlain = Shown == TileColouring::Plain;
    Shown = colouring;
    if (colouring == TileColouring::Plain && !wasPlain)
        Look.Apply(Look.Current());
    else
        Colour();
}

// Each tile takes its group's colour by the cell it belongs in, wherever it stands now: the
// colours show where the tiles are going.
void TileFaces::Colour()
{
    if (Shown == TileColouring::Plain || Cols == 0)
        return;
    const bool modern = Look.Current() == Look::Modern;
    const ModernColours modernColours = Look.Colours();
    for (int tile = 1; tile < Cols * Rows && tile < int(Tiles.size()); ++tile) {
        const Cell home{std::int16_t((tile - 1) % Cols + 1), std::int16_t((tile - 1) / Cols + 1)};
        const int group = ColourGroup(Shown, home, Cols, Rows);
        const TileShade shade = modern ? ModernShade(group, modernColours) : ClassicShade(group);
        QWidget* face = Tiles[std::size_t(tile)];
        QPalette palette = face->palette();
        palette.setColor(QPalette::Button, shade.Top);
        palette.setColor(QPalette::Midlight, shade.Bottom);
        palette.setColor(QPalette::ButtonText, shade.Number);
        face->setPalette(palette);
    }
}
