// SPDX-License-Identifier: GPL-3.0-or-later
// Session, what the game keeps from one run to the next: the player's settings, and the game in
// play, kept as it is played. A session never given a place to keep them, as in most tests,
// remembers nothing.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>
#include <QTimer>

#include "core/game.h"
#include "ui/files/settings.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

class KeptGameWriter;
class QSettings;

// Renames whatever stands at the path, unless it is a plain file or nothing, so that the program
// never opens a pipe or a device in place of a file of its own.
void SetAsideUnlessAFile(const QString& path);
// Renames the file to NAME.damaged, or NAME.damaged2 and on when that is taken.
void SetAside(const QString& path);

class Session : public QObject {
    Q_OBJECT

public:
    explicit Session(const Game& g, QObject* parent = nullptr);
    ~Session() override;

    // Reads the settings from the store; the kept game is read when RestoreKeptGame is asked.
    void RememberIn(QSettings& store, const QString& keptGamePath);

    // The settings as read at start-up; each part changes its own as the player changes it.
    PlayerSettings Settings;

    // The game has changed in a way the player would miss: it is kept within KeepDelay, so that a
    // burst of moves or auto-play writes about once a second, never once a move, and however fast
    // the moves follow one another the kept game is never much more than a second behind.
    void GameChanged();
    static constexpr int KeepDelay = 1000;

    // The player has changed a setting: it is written now, so that no way of ending the program
    // loses it. What changes without the player choosing it, as the window's place, is noted only
    // as the settings are written, by the noter.
    template <typename Value>
    void Change(Value PlayerSettings::*setting, Value value)
    {
        Settings.*setting = std::move(value);
        WriteSettings();
    }
    void SetNoter(std::function<void(PlayerSettings&)> noter) { Noter = std::move(noter); }

    // Writes the settings and keeps the game in play at once, or removes the kept one when there
    // is none to carry on with.
    void Write();

    // Brings back the game left in play into an empty record; true when it came back. A file it
    // cannot read says nothing, since the player never asked for it: it is set aside.
    bool RestoreKeptGame(Game& g);
    // The board restored has been shown, as the file holds it: nothing to keep until it changes.
    void KeptGameShown();

signals:
    // The game in play could not be kept; said once a run.
    void KeepingFailed();

private:
    void WriteSettings();
    // Hands the game as it stands to the writer: a copy of a few hundred bytes, taken between two
    // slides, so that the writing waits for neither.
    void KeepGameInPlay();
    void TellKeepingFailed();

    const Game& g;
    QSettings* Store = nullptr;
    QString KeptGamePath;
    QTimer KeepTimer;
    std::unique_ptr<KeptGameWriter> Writer;
    std::function<void(PlayerSettings&)> Noter;
    // Until the kept game has been offered, a run that showed no board must leave it for the next.
    bool KeptGameOffered = false;
    bool FailureTold = false;
    // What the store and the kept game already hold, so that an exit with nothing new to write
    // does not wait on the disk: the settings as last read or written, and whether the game has
    // changed since it was last kept.
    PlayerSettings SettingsWritten;
    bool KeptGameStale = false;
};
