// SPDX-License-Identifier: GPL-3.0-or-later
// The splash picture: numbered tiles on the window's blue, and the program's name.
#pragma once

#include <QSize>

class QPainter;

// The size the picture was designed at, in pixels at 96 dots per inch (4305 x 2775 twips).
inline constexpr QSize SplashDesignSize(287, 185);

// Paints the picture in its design's pixels; scale the painter to draw it at any size.
void PaintSplash(QPainter& p);
