// SPDX-License-Identifier: GPL-3.0-or-later
// A tile drawn as its piece of the picture, framed as the look frames a tile, with its number
// small in the top left corner if the player wants it.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

struct PictureFrame {
    bool Modern = false;
    QColor Edge; // the outline round the face
};

// Paints `piece`, in the board picture's device pixels, over the tile's face. `number` empty
// leaves the number out; shown, it is in the tile's own face and number colours.
void PaintPictureTile(QPainter& p, const QWidget& tile, const QPixmap& board, const QRectF& piece,
    const PictureFrame& frame, const QString& number);
