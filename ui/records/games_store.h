// SPDX-License-Identifier: GPL-3.0-or-later
// GamesStore, the games database as the program sees it: made by the tilvane-games module, which
// alone links Qt's SQL, so that a start that shows no records loads none of it.
#pragma once

#include "ui/records/finished_game.h"

#include <QString>

#include <vector>

// How an opening went. Only Opened and MovedAside leave a database to write to.
enum class StoreOpening {
    Opened,
    // None yet, and none made: the opening asked for an existing database only.
    Missing,
    // The file was damaged or no database: it was renamed aside (StoreOutcome::MovedTo) and a new
    // one started in its place.
    MovedAside,
    // Written by a later version of the game: left exactly as it is, and nothing opened.
    Newer,
    // A folder, pipe, device or link where the file should be: left alone, nothing opened.
    NotAFile,
    // The folder or the file cannot be written (read-only, full): nothing opened.
    Unwritable,
};

struct StoreOutcome {
    StoreOpening Opening = StoreOpening::Opened;
    QString MovedTo;     // the damaged file's new name, for MovedAside
    QString SystemError; // the system's or the database's words, for the terminal
};

// The games of one board size, oldest first.
struct SizeSummaries {
    int Cols = 0;
    int Rows = 0;
    std::vector<GameSummary> Games;
};

class GamesStore {
public:
    virtual ~GamesStore() = default;

    // Opens the database at `path`, making it (and its folder) when missing and `create` is set.
    virtual StoreOutcome Open(const QString& path, bool create) = 0;
    // False when the game could not be written (a full disk, say).
    virtual bool Add(const FinishedGame& game) = 0;
    // Every stored game's summary, by size (columns, then rows), each size oldest first.
    virtual std::vector<SizeSummaries> Summaries() = 0;
    // Every stored game, oldest first; of one size when cols and rows are given, else of all.
    virtual std::vector<FinishedGame> Games(int cols = 0, int rows = 0) = 0;
    // Every game as CSV (RFC 4180, a header line first) in `path`, written whole or not at all;
    // false with the reason in `error`.
    virtual bool ExportCsv(const QString& path, QString& error) = 0;
};

// The one symbol the module exports; the caller owns what it returns.
extern "C" {
using MakeGamesStoreFunction = GamesStore* (*)();
}
inline constexpr const char* MakeGamesStoreSymbol = "tilvane_make_games_store";
