// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per user: which part a start plays. The first to take the lock is the one
// copy, and holds the lock while it lives; a later start hands what it was asked to open to that
// copy and ends. Two copies would each keep the game in play, and the last to close would lose
// the other's.
#pragma once

#include "ui/one_copy/copy_lock.h"
#include "ui/one_copy/single_copy.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>

enum class CopyPart {
    TheOneCopy,  // holds the lock and listens for later starts
    Unreachable, // holds the lock, but could listen nowhere: later starts cannot hand over
    Unguarded,   // could take no lock anywhere: another copy may run, and keep its game over this one's
    HandedOver,  // the running copy took the file: this start ends
    NoAnswer,    // another copy holds the lock but did not take the file in time
};

struct CopyRole {
    CopyPart Part = CopyPart::Unguarded;
    CopyLock Lock;          // held while this start is the one copy
    ListeningSocket Socket; // open while it is the one copy and listens
};

// Where the lock and the socket may be, first choice first: the user's runtime folder, where there
// is one; then the given state folder, made private to the user if it has to be made.
QStringList CopyFolders(const QString& stateFolder);

// Takes the lock in the first folder that can hold it and the socket both; or, when another copy
// holds it, hands the game file (empty for none) to that copy, trying again within the wait, as
// that copy may still be starting, or ending.
CopyRole TakeCopyRole(const QStringList& folders, const QString& gameFile, std::chrono::milliseconds wait);

// What the player is told when a start cannot play its part as it should.
class CopyRoleWords {
    Q_DECLARE_TR_FUNCTIONS(CopyRoleWords)

public:
    static QString NoAnswer();
    static QString Unguarded();
};
