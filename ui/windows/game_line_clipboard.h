// SPDX-License-Identifier: GPL-3.0-or-later
// Games as one line of text in the window: Edit > Copy Game and Paste Game's clipboard, and why a
// line is no game.
#pragma once

#include "core/game_line.h"

#include <QCoreApplication>
#include <QString>

class GamePlay;
class PlayerMessages;

struct GameLineWords {
    Q_DECLARE_TR_FUNCTIONS(GameLineWords)

public:
    // Why `text` is no game, as `reading` found: its first fault and where it stands, for a
    // message box or the terminal.
    static QString Refusal(const QString& text, const LineReading& reading);
};

// Reads a game from text as the player gave it.
LineReading ReadGameLineText(const QString& text);

// Puts the game in play on the clipboard as one line, with the times of its moves.
void CopyGameLine(GamePlay& play);

// Opens the game written on the clipboard: its board as a new game, with its moves made and ready
// to be taken back. A line that does not read is refused in a box that names its first fault, and
// the game in play stays.
void PasteGameLine(GamePlay& play, PlayerMessages& messages);
