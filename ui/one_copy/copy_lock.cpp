// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/one_copy/copy_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

QString CopyLockPath(const QString& folder)
{
    return folder + QStringLiteral("/tilvane.lock");
}

// A link is not followed out of the folder, and a pipe or a device in the lock's place is opened
// without waiting and then left alone: only a regular file is ever locked.
CopyLock TakeCopyLock(const QString& folder)
{
    CopyLock lock;
    const QByteArray path = QFile::encodeName(CopyLockPath(folder));
    OwnedDescriptor file(
        ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return lock;
    int locked = 0;
    while ((locked = ::flock(file.Get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        lock.State = LockState::Held;
        lock.File = std::move(file);
    } else if (errno == EWOULDBLOCK) {
        lock.State = LockState::HeldElsewhere;
    }
    return lock;
}
