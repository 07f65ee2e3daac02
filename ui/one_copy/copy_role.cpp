// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/one_copy/copy_role.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <thread>

#include <sys/stat.h>

namespace {

// Between tries at a copy still starting: soon at first, then no busier than it need be.
constexpr std::chrono::milliseconds FirstPause(5);
constexpr std::chrono::milliseconds LongestPause(100);

// The first folder whose lock can be taken, and, when a socket is wanted, that can hold the socket
// too. A folder where the lock can be taken but no socket made is let go at once, for the next
// one: each start does the same, so that all of them end at the same folder. Without a socket the
// lock alone still keeps a second copy from running. The folder found held elsewhere is where the
// copy that holds it listens.
std::optional<CopyRole> TakeFolder(const QStringList& folders, bool withSocket, QString& heldElsewhere)
{
    for (const QString& folder : folders) {
        CopyLock lock = TakeCopyLock(folder);
        if (lock.State == LockState::HeldElsewhere) {
            heldElsewhere = folder;
            return std::nullopt;
        }
        if (lock.State != LockState::Held)
            continue;
        if (!withSocket)
            return CopyRole{CopyPart::Unreachable, std::move(lock), {}};
        ListeningSocket socket = ListenAt(SingleCopySocketPath(folder));
        if (socket.Socket.IsOpen())
            return CopyRole{CopyPart::TheOneCopy, std::move(lock), std::move(socket)};
    }
    return withSocket ? std::nullopt : std::optional<CopyRole>(CopyRole{CopyPart::Unguarded, {}, {}});
}

} // namespace

QStringList CopyFolders(const QString& stateFolder)
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        folders << runtime;
    QDir().mkpath(QFileInfo(stateFolder).absolutePath());
    ::mkdir(QFile::encodeName(stateFolder).constData(), S_IRWXU);
    folders << stateFolder;
    return folders;
}

// A start waits for an answer as long as the wait lasts, but never sends its request twice: a
// copy that was only slow would open the file once for each.
CopyRole TakeCopyRole(const QStringList& folders, const QString& gameFile, std::chrono::milliseconds wait)
{
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (std::chrono::milliseconds pause = FirstPause;; pause = std::min(2 * pause, LongestPause)) {
        QString heldElsewhere;
        std::optional<CopyRole> role = TakeFolder(folders, true, heldElsewhere);
        if (!role && heldElsewhere.isEmpty())
            role = TakeFolder(folders, false, heldElsewhere);
        if (role)
            return std::move(*role);
        switch (HandToRunningCopy(SingleCopySocketPath(heldElsewhere), gameFile, giveUp)) {
        case HandOver::Taken:
            return CopyRole{CopyPart::HandedOver, {}, {}};
        case HandOver::Unanswered:
            return CopyRole{CopyPart::NoAnswer, {}, {}};
        case HandOver::NotYet:
            break;
        }
        if (std::chrono::steady_clock::now() + pause >= giveUp)
            return CopyRole{CopyPart::NoAnswer, {}, {}};
        std::this_thread::sleep_for(pause);
    }
}

QString CopyRoleWords::NoAnswer()
{
    return tr("Tilvane is already running but does not answer. Close it, or wait a moment and try again.");
}

QString CopyRoleWords::Unguarded()
{
    return tr("Tilvane cannot tell whether another copy of it is running. If one is, the game that copy "
              "keeps for its next start may replace the one this copy keeps.");
}
