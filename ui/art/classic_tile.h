// SPDX-License-Identifier: GPL-3.0-or-later
// A raised tile in the window system's classic look, shared by the splash picture and the icon.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <array>

class QPainter;

struct ColouredRect {
    QRect Rect;
    QColor Colour;
};

// The face, then the light top and left edges, then the dark bottom and right edges over them;
// edge is the bevel's width in pixels.
std::array<ColouredRect, 5> TileBands(const QRect& tile, int edge);

// The bands, and the number in bold black centred on the face unless it is empty.
void DrawTile(QPainter& p, const QRect& tile, const QString& number, int pixelSize, int edge);
