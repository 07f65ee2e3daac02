// SPDX-License-Identifier: GPL-3.0-or-later
// Games as one line of text in the window: Edit > Copy Game and Paste Game's clipboard, and why a
// line is no game.
#pragma once

#include "core/game_line.h"

#include <QCoreApplication>
#include <QString>

class GamePlay;
class QWidget;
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

// Opens the game written on the clipboard: a board alone as a new game, a board with moves as a
// replay over `owner`. A line that does not read is refused in a box that names its first fault;
// the game in play stays, unless a board alone takes its place.
void PasteGameLine(QWidget& owner, GamePlay& play, PlayerMessages& messages);
