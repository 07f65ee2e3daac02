// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts: the classic dialog face where it is installed, the system's sans-serif otherwise.
#pragma once

#include <QFont>

// pointSize keeps its fraction: 9.75 and 13.5 are sizes the layout was drawn for.
QFont SansFont(double pointSize, bool bold);

// The fallback face is wider than the classic one the layout was drawn for: a caption that would
// be cut off at the given width in pixels gets a narrower cut of the same face instead.
QFont NarrowedToFit(QFont font, const QString& text, int width);
