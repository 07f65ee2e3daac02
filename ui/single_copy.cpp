// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_copy.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

// How long either side waits for the other: a copy that answers slower than this is taken for
// gone, and a start that connects but says nothing is let go.
constexpr int AnswerWait = 1000;

// The running copy's answer that it took the request.
constexpr char Taken = 'y';

} // namespace

QString SingleCopySocketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/tilvane.socket");
}

// The request is the file's absolute path, as this start's own folder would be unknown to the
// running copy; a Qt string, whose length comes first, so that any name a file may have survives.
bool HandToRunningCopy(const QString& socketPath, const QString& gameFile)
{
    if (socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(AnswerWait))
        return false;
    QDataStream request(&socket);
    request << (gameFile.isEmpty() ? QString() : QDir::current().absoluteFilePath(gameFile));
    if (!socket.waitForBytesWritten(AnswerWait))
        return false;
    char answer = 0;
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(AnswerWait))
            return false;
    return socket.getChar(&answer) && answer == Taken;
}

SingleCopy::SingleCopy(QObject* parent) : QObject(parent), Server(new QLocalServer(this))
{
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server, &QLocalServer::newConnection, this, &SingleCopy::TakeConnection);
}

// Nothing answered at the path, so whatever is there is left over from a copy that is gone.
bool SingleCopy::Listen(const QString& socketPath)
{
    if (socketPath.isEmpty())
        return false;
    QLocalServer::removeServer(socketPath);
    return Server->listen(socketPath);
}

void SingleCopy::TakeConnection()
{
    while (QLocalSocket* socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        QTimer::singleShot(AnswerWait, socket, &QLocalSocket::abort);
        ReadRequest(socket);
    }
}

// The request may come in pieces; it is read whole or not yet at all.
void SingleCopy::ReadRequest(QLocalSocket* socket)
{
    QDataStream request(socket);
    request.startTransaction();
    QString gameFile;
    request >> gameFile;
    if (!request.commitTransaction())
        return;
    socket->putChar(Taken);
    socket->flush();
    socket->disconnectFromServer();
    emit StartedAgain(gameFile);
}
