// SPDX-License-Identifier: GPL-3.0-or-later
// A picture cut into the tiles of a board: cropped to the board's shape from its middle, scaled
// smoothly to the board as it is drawn, and a piece of it for each tile's home cell.
#pragma once

#include "core/cell.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The board as one picture, in pixels: a cell of `pitch` for each column and row but the last,
// and a whole tile, `face`, for the last, which a tile is as it stands over its neighbour's border.
QSize BoardPictureSize(int cols, int rows, QSize pitch, QSize face);

// The largest part of an image with the board's shape, in the image's middle: the whole width
// of an image wider than the board is, or the whole height of a taller one.
QRect CentredCrop(QSize image, QSize board);

// The part of the board's picture that the tile at home in `home` shows, wherever it stands.
QRect PieceOf(Cell home, QSize pitch, QSize face);

// The board's picture from `source`: its middle cropped to the board's shape and scaled smoothly
// to `board`, from the source each time, so that no enlarged copy of a smaller one blurs it.
QImage CutToBoard(const QImage& source, QSize board);
