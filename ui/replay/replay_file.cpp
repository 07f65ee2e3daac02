// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/replay_file.h"

#include "core/game_line.h"
#include "core/save_file.h"
#include "ui/app/file_name_bytes.h"
#include "ui/windows/player_messages.h"

#include <memory>

ReplayReading ReadReplayGame(const QString& file)
{
    UnseenView view;
    // The record holds the whole undo ring: too large for the stack.
    const auto g = std::make_unique<Game>(view);
    g->GamePath = FileNameBytes(file).toStdString();
    ReadGame(*g);
    if (g->FileFailed)
        return {std::nullopt, ReadFailureText(*g)};
    // Moves taken back before the save are no part of where the game stood.
    const GameLine line = GameLineOf(*g);
    if (line.Moves.empty())
        return {std::nullopt, ReplayWindow::tr("This game has no moves to replay.")};
    return {ReplayGameOf(line), QString()};
}
