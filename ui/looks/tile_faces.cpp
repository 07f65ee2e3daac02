// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/tile_faces.h"

#include "ui/art/picture_cut.h"
#include "ui/layout/twips.h"
#include "ui/looks/board_look.h"
#include "ui/looks/picture_tile.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

Cell HomeOfTile(int tile, int cols)
{
    return {std::int16_t((tile - 1) % cols + 1), std::int16_t((tile - 1) / cols + 1)};
}

} // namespace

TileFaces::TileFaces(BoardLook& look, const StyledControls& tiles) : QObject(&look), Look(look)
{
    for (const StyledControl& tile : tiles)
        Tiles.push_back(tile.Control);
    Cut.Choose(DefaultPicture());
    connect(&look, &BoardLook::Applied, this, &TileFaces::Colour);
}

void TileFaces::LayOutFor(int cols, int rows)
{
    Cols = cols;
    Rows = rows;
    Colour();
    if (PictureShown)
        LoadPicture();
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
        const int group = ColourGroup(Shown, HomeOfTile(tile, Cols), Cols, Rows);
        const TileShade shade = modern ? ModernShade(group, modernColours) : ClassicShade(group);
        QWidget* face = Tiles[std::size_t(tile)];
        QPalette palette = face->palette();
        palette.setColor(QPalette::Button, shade.Top);
        palette.setColor(QPalette::Midlight, shade.Bottom);
        palette.setColor(QPalette::ButtonText, shade.Number);
        face->setPalette(palette);
    }
}

void TileFaces::SetPictureTiles(bool on)
{
    if (on == PictureShown)
        return;
    PictureShown = on;
    // Before any board there is nothing to show: the picture is read with the first.
    if (on && Cols > 0 && !LoadPicture())
        return;
    Redraw();
    emit PictureTilesChanged(on);
}

void TileFaces::SetPicture(const QString& picture)
{
    if (picture == Cut.Chosen())
        return;
    Cut.Choose(picture);
    emit PictureChanged(picture);
    if (PictureShown && Cols > 0 && !LoadPicture())
        return;
    Redraw();
}

void TileFaces::SetShowNumbers(bool on)
{
    NumbersShown = on;
    Redraw();
}

// A picture that cannot be read gives the tiles their numbers back, and the player a word why.
bool TileFaces::LoadPicture()
{
    if (Cut.Load()) {
        if (!std::exchange(Watching, true))
            for (QWidget* tile : Tiles)
                tile->installEventFilter(this);
        return true;
    }
    PictureShown = false;
    Redraw();
    emit PictureTilesChanged(false);
    //: In the status bar, when the picture chosen for the tiles is missing or is no picture.
    emit Notice(
        tr("The picture %1 cannot be read: the tiles show their numbers.").arg(QFileInfo(Cut.Chosen()).fileName()));
    return false;
}

void TileFaces::Redraw()
{
    for (QWidget* tile : Tiles)
        if (tile->isVisible())
            tile->update();
}

bool TileFaces::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !PictureShown || Cols == 0)
        return QObject::eventFilter(watched, event);
    const auto tile = std::find(Tiles.begin(), Tiles.end(), watched);
    const int number = int(tile - Tiles.begin());
    if (tile == Tiles.end() || number < 1 || number >= Cols * Rows)
        return QObject::eventFilter(watched, event);
    PaintPiece(**tile, number);
    return true;
}

// The board's picture is made at the size the board is drawn in device pixels, so that a piece
// is copied to the screen pixel for pixel.
void TileFaces::PaintPiece(QWidget& tile, int number)
{
    const QSize pitch = CellPixels(&tile);
    const QSize face = tile.size();
    const double ratio = tile.devicePixelRatioF();
    const QSize board = BoardPictureSize(Cols, Rows, pitch, face) * ratio;
    const QRect piece = PieceOf(HomeOfTile(number, Cols), pitch, face);
    const QRectF devicePiece(piece.topLeft() * ratio, piece.size() * ratio);
    const bool modern = Look.Current() == Look::Modern;
    const PictureFrame frame{modern, modern ? Look.Colours().Edge : tile.palette().color(QPalette::Window).darker(140)};
    QPainter p(&tile);
    PaintPictureTile(p, tile, Cut.BoardPicture(board), devicePiece, frame,
        NumbersShown ? QString::number(number) : QString());
}
