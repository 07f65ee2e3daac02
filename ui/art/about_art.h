// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's picture: a board one move from home, its last tile caught halfway through the
// slide.
#pragma once

#include <QSize>

class QPainter;

// The size the picture was designed at, in pixels at 96 dots per inch (2700 x 1740 twips).
inline constexpr QSize AboutDesignSize(180, 116);

// Paints the picture in its design's pixels; scale the painter to draw it at any size.
void PaintAbout(QPainter& p);
