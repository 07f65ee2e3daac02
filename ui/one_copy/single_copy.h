// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's socket: a later start hands it what it was asked to open, and the copy comes
// to the front with it. The socket is the system's own rather than Qt's network module's, which
// would bring a dozen libraries into every start for this one message.
#pragma once

#include "core/owned_descriptor.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <sys/types.h>

class QSocketNotifier;

// Where the running copy listens in a folder.
QString SingleCopySocketPath(const QString& folder);

// A socket listening at a path, and which file there is its own: only that one is ever removed.
struct ListeningSocket {
    OwnedDescriptor Socket; // not open when it could not listen
    QByteArray Path;
    dev_t Device = 0;
    ino_t Inode = 0;
};

// Listens at the path, replacing whatever a copy that is gone left there. Called only with the
// lock of the path's folder held, which no running copy would let go of.
ListeningSocket ListenAt(const QString& path);

enum class HandOver {
    Taken,      // the running copy took the file
    NotYet,     // nothing took the request: no copy listens yet, or it went: worth another try
    Unanswered, // the request went out and no answer came in time: sent again, it might be taken twice
};

// Hands the game file (empty for none) to the copy listening at the path, waiting for its answer
// until giveUp at the latest.
HandOver HandToRunningCopy(const QString& socketPath, const QString& gameFile,
    std::chrono::steady_clock::time_point giveUp);

// The running copy's side: it takes the later starts in while the event loop runs.
class SingleCopy : public QObject {
    Q_OBJECT

public:
    explicit SingleCopy(ListeningSocket socket, QObject* parent = nullptr);
    // Removes the socket if it is still its own.
    ~SingleCopy() override;

signals:
    // A later start, with the game file it was given, or an empty path for none.
    void StartedAgain(const QString& gameFile);

private:
    struct LaterStart;

    void TakeConnections();
    void ReadRequest(LaterStart* start);

    ListeningSocket Listening;
    QSocketNotifier* Incoming = nullptr;
};
