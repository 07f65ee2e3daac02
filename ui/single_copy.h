// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game per user. A second start hands what it was asked to open to the copy
// already running, over a local socket in the user's runtime folder, and ends; the running copy
// comes to the front with it. Two copies would each keep the game in play, and the last to close
// would lose the other's.
#pragma once

#include "owned_descriptor.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Where the running copy listens: in the user's runtime folder, which only the user can enter.
QString SingleCopySocketPath();

// Hands the game file (empty for none) to the copy listening at the path. True when that copy took
// it; false when there is none, or it does not answer within about a second, as a copy that
// crashed or hangs would not: this start then runs as the one copy.
bool HandToRunningCopy(const QString& socketPath, const QString& gameFile);

// The socket is the system's own rather than Qt's network module's, which would bring a dozen
// libraries into every start for this one message.
class SingleCopy : public QObject {
    Q_OBJECT

public:
    explicit SingleCopy(QObject* parent = nullptr);
    ~SingleCopy() override;

    // Listens at the path, replacing a socket a crashed copy left behind. False when it cannot;
    // the game then runs all the same, only without taking later starts in.
    bool Listen(const QString& socketPath);

signals:
    // A later start, with the game file it was given, or an empty path for none.
    void StartedAgain(const QString& gameFile);

private:
    struct LaterStart;

    void TakeConnections();
    void ReadRequest(LaterStart* start);

    OwnedDescriptor Listening;
    QByteArray ListeningPath;
    QSocketNotifier* Incoming = nullptr;
};
