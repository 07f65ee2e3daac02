// SPDX-License-Identifier: GPL-3.0-or-later
// TileFaces, what the tiles' faces show over the look that draws them: plain, or coloured by row
// or by the classic solver's groups; and numbers, or the pieces of a picture with or without
// small numbers. Nothing of a picture is read or drawn until the tiles show one.
#pragma once

#include "ui/board/styled_control.h"
#include "ui/looks/tile_colours.h"
#include "ui/looks/tile_picture.h"

#include <QObject>
#include <QString>

#include <vector>

class BoardLook;
class QWidget;

class TileFaces : public QObject {
    Q_OBJECT

public:
    // `tiles` are the board's tiles in the order of their numbers, as BoardView hands them over:
    // tiles[k] shows tile k. They are drawn afresh whenever the look is.
    TileFaces(BoardLook& look, const StyledControls& tiles);

    // The board's size in play: the colours and the picture's pieces follow the tiles' home
    // cells on it.
    void LayOutFor(int cols, int rows);

    void SetColouring(TileColouring colouring);
    TileColouring Colouring() const { return Shown; }

    // The picture on the tiles, or their numbers. A picture that cannot be read leaves the
    // numbers, says so in Notice and tells PictureTilesChanged.
    void SetPictureTiles(bool on);
    bool PictureTiles() const { return PictureShown; }
    // A built-in picture's key or an image file's path; read at once if the tiles show a picture.
    void SetPicture(const QString& picture);
    const QString& Picture() const { return Cut.Chosen(); }
    // Small numbers in a corner of a picture's tiles.
    void SetShowNumbers(bool on);
    bool ShowsNumbers() const { return NumbersShown; }

signals:
    void PictureTilesChanged(bool on);
    void PictureChanged(const QString& picture);
    // A short word for the player, as the picture falls back to numbers.
    void Notice(const QString& text);

protected:
    // Paints a tile as its piece of the picture, in place of the look's own face.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Colour();
    bool LoadPicture();
    void Redraw();
    void PaintPiece(QWidget& tile, int number);

    BoardLook& Look;
    std::vector<QWidget*> Tiles;
    int Cols = 0;
    int Rows = 0;
    TileColouring Shown = TileColouring::Plain;
    TilePicture Cut;
    bool PictureShown = false;
    bool NumbersShown = true;
    // The tiles are watched for their painting from the first time a picture is shown.
    bool Watching = false;
};
