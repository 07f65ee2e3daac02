// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game read for the Replay window: its start and the moves that lead to the board as saved.
#pragma once

#include "ui/replay/replay_window.h"

#include <QString>

#include <optional>

struct ReplayReading {
    // The game, or nothing with the words that tell the player why.
    std::optional<ReplayGame> Game;
    QString Refusal;
};

// The moves undo could take back, with their times when the clock ran; a file that cannot be read
// or holds no moves is refused.
ReplayReading ReadReplayGame(const QString& file);
