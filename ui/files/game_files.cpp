// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/game_files.h"

#include "core/save_file.h"
#include "ui/app/file_name_bytes.h"
#include "ui/play/game_play.h"
#include "ui/windows/file_dialog.h"
#include "ui/windows/player_messages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <utility>

GameFiles::GameFiles(QWidget& owner, GamePlay& play, PlayerMessages& messages)
    : QObject(&owner), Owner(owner), Play(play), Messages(messages)
{
    // The save's question whether to replace a file is answered by the player's Yes or No in a
    // message box.
    play.Events().SetQuestionAnswerer([this](Question) { return AskToReplace(); });
    // A waiting file is tried again a quarter of a second later, once per start, until the player
    // is free.
    WaitingFileTimer.setSingleShot(true);
    WaitingFileTimer.setInterval(250);
    connect(&WaitingFileTimer, &QTimer::timeout, this, &GameFiles::OpenWaitingFile);
}

void GameFiles::Open()
{
    Game& g = Play.Record();
    GameFileDialog& dialog = GameFileDialog::Of(Owner);
    // Only a name with no file behind it brings the dialog back; a cancel returns with the board
    // untouched.
    do {
        AskOpenPath(g, dialog);
        if (g.PathRejected)
            return;
        ReadGame(g);
        if (g.FileFailed)
            Messages.ShowReadFailure(g);
    } while (g.FileFailureKind == FileFailure::NoSuchFile);
    // Any other read failure has been told already and leaves the board as it was.
    if (g.FileFailed)
        return;
    Play.ShowOpenedBoard();
    NameFile(g.GamePath);
}

void GameFiles::OpenFile(const QString& path)
{
    Game& g = Play.Record();
    g.GamePath = FileNameBytes(path).toStdString();
    ReadGame(g);
    if (g.FileFailed) {
        Messages.ShowReadFailure(g);
        return;
    }
    Play.ShowOpenedBoard();
    NameFile(g.GamePath);
}

void GameFiles::Save()
{
    Game& g = Play.Record();
    AskSavePath(g, GameFileDialog::Of(Owner));
    if (g.PathRejected)
        return;
    // A false result without FileFailed is the player declining to replace a file, so no message
    // follows.
    if (WriteGame(g))
        NameFile(g.GamePath);
    else if (g.FileFailed)
        Messages.ShowSaveFailure(g);
}

void GameFiles::OpenWhenAllowed(const QString& path)
{
    WaitingFile = path;
    OpenWaitingFile();
}

void GameFiles::OpenWaitingFile()
{
    if (WaitingFile.isEmpty())
        return;
    if (QApplication::activeModalWidget() != nullptr || !Play.Allowed().GameItems) {
        WaitingFileTimer.start();
        return;
    }
    // The waiting name is cleared before the file opens, so a later timeout finds nothing to open.
    OpenFile(std::exchange(WaitingFile, QString()));
}

bool GameFiles::AskToReplace()
{
    return Messages.Show(tr("Save game exists. Overwrite?"), tr("Replace"), MessageStyle::QuestionYesNo)
           == MessageAnswer::Yes;
}

void GameFiles::NameFile(const std::string& path)
{
    // The path is decoded from its local bytes, and only the file's own name, without its folder,
    // is emitted.
    emit FileNamed(QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName());
}
