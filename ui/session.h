// SPDX-License-Identifier: GPL-3.0-or-later
// Session, what the game keeps from one run to the next: the player's settings, and the game left
// in play. A session never given a place to keep them, as in most tests, remembers nothing.
#pragma once

#include "game.h"
#include "settings.h"

#include <QString>

class QSettings;

class Session {
public:
    // Reads the settings from the store; the kept game is read when RestoreKeptGame is asked.
    void RememberIn(QSettings& store, const QString& keptGamePath);

    // The settings as read at start-up; each part changes its own as the player changes it.
    PlayerSettings Settings;

    // Writes the settings and keeps the game in play, or removes the kept one when there is none.
    void Write(const Game& g);

    // Brings back the game left in play into an empty record; true when it came back. A file it
    // cannot read says nothing, since the player never asked for it: it is set aside.
    bool RestoreKeptGame(Game& g);

private:
    void KeepGameInPlay(const Game& g);

    QSettings* Store = nullptr;
    QString KeptGamePath;
    // Until the kept game has been offered, a run that showed no board must leave it for the next.
    bool KeptGameOffered = false;
};
