// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's picture, drawn for tilvane-draw-art.
#pragma once

#include <QImage>

// 180 x 116 pixels: 2700 x 1740 twips at 96 dots per inch.
QImage DrawAbout();
