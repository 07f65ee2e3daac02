// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the window's unit of position and size: 1/1440 inch, so 15 to a pixel at 96 dots per inch.
#pragma once

#include <QRectF>

class QWidget;

constexpr double TwipsPerInch = 1440.0;

// The nearest whole pixel on a device with the given logical dots per inch.
int TwipsToPixels(double twips, int dpi);

// Every control keeps its position and size in twips exactly as last set, so the layout can be
// read back without the pixel grid's rounding; the widget itself stands at the nearest pixels.
void SetTwipsGeometry(QWidget* widget, double left, double top, double width, double height);
void SetTwipsLeft(QWidget* widget, double left);
void SetTwipsTop(QWidget* widget, double top);
QRectF TwipsGeometry(const QWidget* widget);
