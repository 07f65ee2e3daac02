// SPDX-License-Identifier: GPL-3.0-or-later
// A picture for the tiles, read from a file of any kind Qt reads: scaled down as it is read, so
// that however large the file, no more of it is ever held than a board on today's screens shows.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The most pixels a picture is kept at, 64 MiB in colour: a long panorama is kept smaller than its
// shorter side alone would allow.
inline constexpr double MostPicturePixels = 16.0 * 1024 * 1024;

// The size an image of `image` pixels is kept at: its shorter side no longer than `side` and no
// more than MostPicturePixels, its shape kept; a smaller image stays as it is.
QSize PictureSourceSize(QSize image, int side);

// The largest side a board can be drawn at on the screens there are, in device pixels: the shorter
// side a picture is kept at, so that any board is drawn from it by scaling down.
int PictureSourceSide();

// The image in the file at PictureSourceSize, turned upright as its camera meant; a null image
// when the file cannot be read.
QImage ReadPicture(const QString& path, int side = PictureSourceSide());
