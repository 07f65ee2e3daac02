// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "board.h"
#include "save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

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

} // namespace

void Session::RememberIn(QSettings& store, const QString& keptGamePath)
{
    Store = &store;
    KeptGamePath = keptGamePath;
    Settings = LoadSettings(store);
}

void Session::Write(const Game& g)
{
    if (Store == nullptr)
        return;
    SaveSettings(*Store, Settings);
    KeepGameInPlay(g);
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

// A finished board, like none at all, leaves nothing to carry on with.
void Session::KeepGameInPlay(const Game& g)
{
    if (KeptGamePath.isEmpty() || (g.NumCols == 0 && !KeptGameOffered))
        return;
    if (g.NumCols == 0 || BoardMatchesGoal(g)) {
        QFile::remove(KeptGamePath);
        return;
    }
    // A game that cannot be kept is lost as it would be without the keeping; the exit goes on.
    QDir().mkpath(QFileInfo(KeptGamePath).absolutePath());
    WriteGameAt(g, LocalPath(KeptGamePath));
}
