// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play, kept over the exit so that the next start carries on with it.
#include "main_window.h"

#include "board.h"
#include "save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// The kept game comes back only to an empty window: a board dealt during the splash is the
// player's own choice. Like Open, it turns auto-play off and resets the solver; unlike Open, a
// file it cannot read says nothing, since the player never asked for it.
void MainWindow::RestoreKeptGame()
{
    KeptGameOffered = true;
    if (KeptGamePath.isEmpty() || g.NumCols != 0 || !QFileInfo::exists(KeptGamePath))
        return;
    if (ReadGameAt(g, LocalPath(KeptGamePath)))
        ShowBoard();
    else
        SetAside(KeptGamePath);
}

// A finished board, like none at all, leaves nothing to carry on with.
void MainWindow::KeepGameInPlay()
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
