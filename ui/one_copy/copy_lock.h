// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's lock: a file in a folder of the user's that one process at a time holds, for
// as long as it lives; the system lets go of it when the process ends, however it ends.
#pragma once

#include "core/owned_descriptor.h"

#include <QString>

enum class LockState {
    Held,          // this process holds it until the descriptor closes
    HeldElsewhere, // another process holds it
    Unavailable,   // the folder cannot hold it: missing, read-only, or something not a file in the way
};

struct CopyLock {
    LockState State = LockState::Unavailable;
    OwnedDescriptor File; // open only while Held
};

// The lock file's name in a folder.
QString CopyLockPath(const QString& folder);

// Takes the lock in the folder without waiting for it.
CopyLock TakeCopyLock(const QString& folder);
