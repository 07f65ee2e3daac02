// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --records, --export-games and --review, which
// need no display, a game file to open or a deal code to deal, and --mute.
#pragma once

#include <QString>
#include <QStringList>

#include "core/deal_code.h"

#include <optional>

// What the program does instead of opening its window, with the games database alone.
enum class GamesCommand { None, PrintRecords, ExportGames };

struct CommandLine {
    // Set when the program ends at once with this status: after --help or --version (0), or after
    // a command line it does not understand (2).
    std::optional<int> ExitStatus{};
    // The saved game to open as File > Open would; empty for none.
    QString GameFile{};
    // The board to start with, from --deal; none without it.
    std::optional<DealCode> Deal{};
    GamesCommand Games = GamesCommand::None;
    // The CSV file --export-games writes.
    QString ExportFile{};
    // The saved game, or the game written as a line, that --review prints the review of instead of
    // opening a window; empty for none.
    QString ReviewFile{};
    // This run plays without sound, whatever View > Sound was left at.
    bool Mute = false;
};

// Reads the arguments, program name first, before the application is made: no display is needed
// to answer them. The options Qt itself takes (-platform, -style …) pass, for Qt to read.
CommandLine ReadCommandLine(const QStringList& arguments);
