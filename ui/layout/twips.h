// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the window's unit of position and size: 1/1440 inch, so 15 to a pixel at 96 dots per inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>

class QWidget;

constexpr double TwipsPerInch = 1440.0;

// One board cell; the tile in (col, row) stands at col * 360, row * 360 + 360.
constexpr int CellTwips = 360;

// The nearest whole pixel on a device with the given logical dots per inch.
int TwipsToPixels(double twips, int dpi);

// How a window draws the layout it was designed in: every length Factor times its designed
// size, and the whole shifted by Origin pixels so that it stands centred in the window's room.
struct TwipsScale {
    double Factor = 1.0;
    QPoint Origin;
};

// Every control keeps its position and size in twips exactly as last set, so the layout can be
// read back without the pixel grid's rounding or the window's scale; the widget itself stands at
// the nearest pixels at the scale of the window it lies in.
void SetTwipsGeometry(QWidget* widget, double left, double top, double width, double height);
void SetTwipsLeft(QWidget* widget, double left);
void SetTwipsTop(QWidget* widget, double top);
QRectF TwipsGeometry(const QWidget* widget);

// Puts the widget on the board's grid: at any scale its place is counted in whole cells of one
// size in pixels, so every tile, and every gap between tiles, is as wide as the next. Rounding
// each tile's edges on its own would make neighbours differ by a pixel or more. What a tile
// stands out beyond its cell, the border it shares with its neighbour, keeps its designed pixels.
void PlaceOnCellGrid(QWidget* widget);

// The grid's pitch, one cell across and down, in pixels at the scale of the widget's window.
QSize CellPixels(const QWidget* widget);

// Keeps the twips on the widget without moving it there: a slide draws it on its way.
void KeepTwips(QWidget* widget, const QRectF& twips);

// Where a control at these twips stands, in pixels of its parent, at the parent's scale.
QRect TwipsToPixelRect(const QWidget* widget, const QRectF& twips);

// Draws the widget at the given twips while it keeps the ones last set: a tile on its way.
void ShowAtTwips(QWidget* widget, const QRectF& twips);

// Draws the container's controls at a new scale: each at its kept twips, with its designed font.
void SetTwipsScale(QWidget* container, const TwipsScale& scale);
TwipsScale TwipsScaleOf(const QWidget* container);
