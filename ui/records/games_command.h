// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's records and export, which answer from the games database without a window:
// --records prints every size's records as a table, --export-games writes every game as CSV.
#pragma once

#include "ui/records/games_store.h"

#include <QString>

#include <vector>

// Every size's all-time records as a plain table, one block of lines per size; a line saying so
// when there are no games.
QString RecordsTable(const std::vector<SizeSummaries>& sizes);

// Each returns the program's exit status: 0, 1 when the database cannot be read, 2 when the CSV
// file cannot be written. They need an application object for Qt's SQL driver, not a display.
int PrintRecords();
int ExportGames(const QString& file);
