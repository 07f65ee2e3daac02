// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the game for its tiles, drawn by the program at the size the board is
// shown: no picture files, and sharp at any scale.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class QPainter;

enum class BuiltInPicture { Harbour, Hills, Balloons };
inline constexpr std::array AllBuiltInPictures{BuiltInPicture::Harbour, BuiltInPicture::Hills,
    BuiltInPicture::Balloons};

// The size each picture was designed at, in its own pixels.
inline constexpr QSize BuiltInDesignSize(400, 300);

// The word that stands for the picture in the settings, the same in every language: "harbour".
QString BuiltInKey(BuiltInPicture picture);
std::optional<BuiltInPicture> BuiltInOfKey(const QString& key);

// Paints the picture in the pixels of its design size; scale the painter to draw it at any size.
void PaintBuiltIn(BuiltInPicture picture, QPainter& p);

// The picture drawn at `board` pixels, cropped from its middle to the board's shape as a picture
// from a file is.
QImage DrawBuiltInPicture(BuiltInPicture picture, QSize board);

// Each picture's drawing, in its design's pixels.
void PaintHarbour(QPainter& p);
void PaintHills(QPainter& p);
void PaintBalloons(QPainter& p);
