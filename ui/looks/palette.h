// SPDX-License-Identifier: GPL-3.0-or-later
// The window's colours, each defined once.
#pragma once

#include <QColor>

namespace Colours {

inline const QColor WindowBlue(0x00, 0x00, 0xC0);  // the main and Custom windows' background
inline const QColor Navy(0x00, 0x00, 0x80);        // the pictures' ground and the board's frame in them
inline const QColor AboutOlive(0xC0, 0xC0, 0x00);  // the About box's background
inline const QColor SizeYellow(0xFF, 0xFF, 0x80);  // the board size caption
inline const QColor MovesGrey(0xC0, 0xC0, 0xC0);   // "Moves:" and the count beside it
inline const QColor NoticeRed(0xFF, 0x00, 0x00);   // the working notice's text
inline const QColor NoticeLilac(0xC0, 0xC0, 0xFF); // the working notice's ground, and the About box's OK

} // namespace Colours
