// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/session.h"

#include "core/board.h"
#include "core/save_file.h"
#include "core/temporary_file.h"
#include "ui/files/kept_game_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

// Renamed rather than deleted, so that whatever is left of the game can still be looked at, and
// under a name that no start reads again.
void SetAside(const QString& path)
{
    for (int n = 1; n <= 100; ++n) {
        const QString aside = path + QStringLiteral(".damaged") + (n == 1 ? QString() : QString::number(n));
        if (!QFileInfo::exists(aside)) {
            QFile::rename(path, aside);
            return;
        }
    }
}

void SetAsideUnlessAFile(const QString& path)
{
    const QFileInfo file(path);
    if ((file.exists() || file.isSymLink()) && !file.isFile())
        SetAside(path);
}

Session::Session(const Game& g, QObject* parent) : QObject(parent), g(g)
{
    KeepTimer.setSingleShot(true);
    KeepTimer.setInterval(KeepDelay);
    connect(&KeepTimer, &QTimer::timeout, this, &Session::KeepGameInPlay);
}

// The writer's last game reaches the disk before the session goes.
Session::~Session() = default;

void Session::RememberIn(QSettings& store, const QString& keptGamePath)
{
    Store = &store;
    KeptGamePath = keptGamePath;
    Settings = LoadSettings(store);
    SettingsWritten = Settings;
    // What a run killed in the middle of keeping the game left behind.
    RemoveStaleTemporaries(LocalPath(keptGamePath));
    if (keptGamePath.isEmpty())
        return;
    Writer = std::make_unique<KeptGameWriter>(LocalPath(keptGamePath));
    connect(Writer.get(), &KeptGameWriter::Failed, this, &Session::TellKeepingFailed);
}

void Session::GameChanged()
{
    KeptGameStale = true;
    if (Store != nullptr && !KeepTimer.isActive())
        KeepTimer.start();
}

void Session::Write()
{
    if (Store == nullptr)
        return;
    if (Noter)
        Noter(Settings);
    WriteSettings();
    if (KeptGameStale)
        KeepGameInPlay();
    if (Writer)
        Writer->Finish();
}

void Session::WriteSettings()
{
    if (Store == nullptr || Settings == SettingsWritten)
        return;
    SaveSettings(*Store, Settings);
    if (Store->status() == QSettings::NoError)
        SettingsWritten = Settings;
}

// The kept game comes back only to an empty window: a board dealt during the splash is the
// player's own choice.
bool Session::RestoreKeptGame(Game& g)
{
    KeptGameOffered = true;
    if (KeptGamePath.isEmpty() || g.NumCols != 0 || !QFileInfo::exists(KeptGamePath))
        return false;
    if (ReadGameAt(g, LocalPath(KeptGamePath)))
        return true;
    SetAside(KeptGamePath);
    return false;
}

void Session::KeptGameShown()
{
    KeepTimer.stop();
    KeptGameStale = false;
}

// A finished board, like none at all, leaves nothing to carry on with.
void Session::KeepGameInPlay()
{
    KeepTimer.stop();
    if (!Writer || (g.NumCols == 0 && !KeptGameOffered))
        return;
    KeptGameStale = false;
    if (g.NumCols == 0 || BoardMatchesGoal(g))
        Writer->Remove();
    else
        Writer->Keep(GameFileBytes(g));
}

// A game that cannot be kept is lost as it would be without the keeping, and the player is told
// once; the next change, or the exit, tries again.
void Session::TellKeepingFailed()
{
    KeptGameStale = true;
    if (!std::exchange(FailureTold, true))
        emit KeepingFailed();
}
