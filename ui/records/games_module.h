// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the tilvane-games module, which holds the games database and all of Qt's SQL, only when
// the records are first wanted: from the program's own folder in the build tree, else from the
// folder it was installed in.
#pragma once

#include "ui/records/games_store.h"

#include <QString>

#include <memory>

// A new store, not yet open; none when the module cannot be loaded, with the reason in `error`.
// The module stays loaded for the rest of the process.
std::unique_ptr<GamesStore> MakeGamesStore(QString& error);

// Where the database is kept: $XDG_DATA_HOME/tilvane/games.sqlite, by default in ~/.local/share.
QString GamesDatabasePath();
