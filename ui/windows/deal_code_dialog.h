// SPDX-License-Identifier: GPL-3.0-or-later
// Deal codes in the window: File > Deal from Code…'s dialog, why a text is no code, and Edit >
// Copy Deal Code's clipboard.
#pragma once

#include "core/deal_code.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>

class GamePlay;
class PlayerMessages;
class QWidget;
struct Game;

struct DealCodeWords {
    Q_DECLARE_TR_FUNCTIONS(DealCodeWords)

public:
    // Why `text` is no deal code, as `reading` found: for a message box or the terminal.
    static QString Refusal(const QString& text, const CodeReading& reading);
};

// The character whose UTF-8 begins at a byte of `utf8`, whole, as a reading's position names it.
QString CharacterAtByte(const QByteArray& utf8, std::size_t position);

// Reads a deal code from text as the player typed or gave it.
CodeReading ReadDealCodeText(const QString& text);

// Asks for a code over `owner` until one reads, then deals its board; a text that does not read is
// refused in a box that says why, and the dialog comes back with it to be mended. Cancel deals nothing.
void AskAndDealFromCode(QWidget& owner, GamePlay& play, PlayerMessages& messages);

// Puts the code of the board in play on the clipboard; nothing when it has none.
void CopyDealCode(const Game& g);
