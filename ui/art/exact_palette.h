// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures kept as 256-colour files whose main colours stay exact.
#pragma once

#include <QImage>

// 256 colours. The commonest are kept exactly, so a picture's blue is the window's blue to the
// bit; only rare edge shades of smoothed lettering are approximated.
QImage ToExactPalette(const QImage& image);
