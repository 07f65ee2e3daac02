// SPDX-License-Identifier: GPL-3.0-or-later
// GameFiles, the game's files: File > Open and Save through the one file dialog, a file named on
// the command line, and the question before a save replaces a file.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <string>

class GamePlay;
class PlayerMessages;
class QWidget;

class GameFiles : public QObject {
    Q_OBJECT

public:
    GameFiles(QWidget& owner, GamePlay& play, PlayerMessages& messages);

    // A file that cannot be read leaves the game on the board as it was, and the player is told
    // why. A name with no file behind it, most likely mistyped, brings the dialog back after the
    // message.
    void Open();
    // Opens the file as Open would, with the same messages when it fails. A name that is not UTF-8
    // comes as FileNameFromBytes carries it.
    void OpenFile(const QString& path);
    void Save();
    // A file handed over by a later start opens as soon as the player could open it: not under a
    // box or a dialog, whose answer the player still owes, nor while auto-play keeps Open out of
    // reach. A later one takes the place of one still waiting.
    void OpenWhenAllowed(const QString& path);
    // The window closes: a file still waiting is not opened.
    void Stop() { WaitingFileTimer.stop(); }

signals:
    // The game on the board now has this file: opened from it or saved to it.
    void FileNamed(const QString& name);

private:
    bool AskToReplace();
    void OpenWaitingFile();
    void NameFile(const std::string& path);

    QWidget& Owner;
    GamePlay& Play;
    PlayerMessages& Messages;
    QString WaitingFile;
    QTimer WaitingFileTimer;
};
