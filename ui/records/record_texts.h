// SPDX-License-Identifier: GPL-3.0-or-later
// How the records write their figures: times as speed players read them, to the millisecond.
#pragma once

#include <QString>

#include <cstdint>

// "12.345 s" under a minute, "1:02.345" from a minute, "1:02:03.456" from an hour.
QString RecordTimeText(double ms);
// A plot's axis: "5 s", "2.5 s" or "90 s" under ten minutes, "12:30" from ten minutes, so that the
// ticks of one axis read alike.
QString AxisTimeText(double ms);
// "48" for a single game's moves, "48.33" for an average's.
QString RecordMovesText(double moves, bool average);
// Tiles a second: "3.21".
QString TilesPerSecondText(double tps);
// The size as the menus write it: "4 × 4".
QString SizeText(int cols, int rows);
