// SPDX-License-Identifier: GPL-3.0-or-later
// A finished game's fields as text, the same in the database and in the CSV export: the board as
// "1 2 3/4 5 6/7 8 0", the move times as "0 412 980".
#pragma once

#include "ui/records/finished_game.h"

#include <QByteArray>
#include <QString>

QString BoardText(const FinishedGame& game);
// The cells of a board written by BoardText; empty when the text is no board.
std::vector<unsigned char> BoardCells(const QString& text);
QString MoveTimesText(const std::vector<std::uint32_t>& times);
std::vector<std::uint32_t> MoveTimes(const QString& text);

// The CSV's first line, and one game's line, each ending in CRLF as RFC 4180 has it.
QByteArray CsvHeader();
QByteArray CsvLine(const FinishedGame& game);
