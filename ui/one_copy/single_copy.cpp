// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/one_copy/single_copy.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How long the running copy waits for a start that connected to say what it wants before letting
// it go.
constexpr int RequestWait = 1000;

// The running copy's answer that it took the request.
constexpr char Taken = 'y';

// False when the path does not fit a socket's address.
bool AddressOf(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Waits until the socket is ready for `events`, within what is left of the wait.
bool AwaitReady(int socket, short events, Clock::time_point giveUp)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd ready{socket, events, 0};
        const int result = poll(&ready, 1, int(left));
        if (result > 0)
            return (ready.revents & events) != 0;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

// The request is the file's absolute path, as this start's own folder would be unknown to the
// running copy; a Qt string, whose length comes first, so that any name a file may have survives.
QByteArray RequestFor(const QString& gameFile)
{
    QByteArray request;
    QDataStream stream(&request, QIODevice::WriteOnly);
    stream << (gameFile.isEmpty() ? QString() : QDir::current().absoluteFilePath(gameFile));
    return request;
}

} // namespace

QString SingleCopySocketPath(const QString& folder)
{
    return folder + QStringLiteral("/tilvane.socket");
}

ListeningSocket ListenAt(const QString& path)
{
    ListeningSocket listening;
    sockaddr_un address{};
    const QByteArray name = QFile::encodeName(path);
    if (!AddressOf(name, address))
        return listening;
    OwnedDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.IsOpen())
        return listening;
    unlink(name.constData());
    if (bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return listening;
    // Only the user may connect, as only the user may enter the folder.
    struct stat bound {};
    if (chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || lstat(name.constData(), &bound) != 0
        || listen(socket.Get(), SOMAXCONN) != 0) {
        unlink(name.constData());
        return listening;
    }
    listening = {std::move(socket), name, bound.st_dev, bound.st_ino};
    return listening;
}

HandOver HandToRunningCopy(const QString& socketPath, const QString& gameFile, Clock::time_point giveUp)
{
    sockaddr_un address{};
    if (!AddressOf(QFile::encodeName(socketPath), address))
        return HandOver::NotYet;
    const OwnedDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Refused while the copy has yet to listen, and while its queue of starts is full.
    if (!socket.IsOpen() || connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return HandOver::NotYet;
    const QByteArray request = RequestFor(gameFile);
    for (qsizetype sent = 0; sent < request.size();) {
        if (!AwaitReady(socket.Get(), POLLOUT, giveUp))
            return HandOver::Unanswered;
        const ssize_t written = send(socket.Get(), request.constData() + sent, std::size_t(request.size() - sent),
            MSG_NOSIGNAL);
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return HandOver::NotYet;
        sent += std::max<ssize_t>(written, 0);
    }
    char answer = 0;
    while (AwaitReady(socket.Get(), POLLIN, giveUp)) {
        const ssize_t got = read(socket.Get(), &answer, 1);
        if (got == 1)
            return answer == Taken ? HandOver::Taken : HandOver::NotYet;
        // Closed unanswered: the copy is ending, or let the request go unread.
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            return HandOver::NotYet;
    }
    return HandOver::Unanswered;
}

// One later start's connection, until its request is read whole or its wait is over.
struct SingleCopy::LaterStart : QObject {
    LaterStart(int socket, QObject* parent)
        : QObject(parent), Socket(socket), Readable(socket, QSocketNotifier::Read, this)
    {
        QTimer::singleShot(RequestWait, this, &QObject::deleteLater);
    }

    const OwnedDescriptor Socket;
    QSocketNotifier Readable;
    QByteArray Request;
};

SingleCopy::SingleCopy(ListeningSocket socket, QObject* parent) : QObject(parent), Listening(std::move(socket))
{
    if (!Listening.Socket.IsOpen())
        return;
    Incoming = new QSocketNotifier(Listening.Socket.Get(), QSocketNotifier::Read, this);
    connect(Incoming, &QSocketNotifier::activated, this, &SingleCopy::TakeConnections);
}

// Another copy's socket at the path stays: its later starts still reach it.
SingleCopy::~SingleCopy()
{
    struct stat there {};
    if (Listening.Socket.IsOpen() && lstat(Listening.Path.constData(), &there) == 0 && there.st_dev == Listening.Device
        && there.st_ino == Listening.Inode)
        unlink(Listening.Path.constData());
}

void SingleCopy::TakeConnections()
{
    for (;;) {
        const int socket = accept4(Listening.Socket.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        auto* start = new LaterStart(socket, this);
        connect(&start->Readable, &QSocketNotifier::activated, this, [this, start] { ReadRequest(start); });
    }
}

// The request may come in pieces; it is read whole or not yet at all.
void SingleCopy::ReadRequest(LaterStart* start)
{
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(start->Socket.Get(), buffer, sizeof buffer)) > 0)
        start->Request.append(buffer, got);
    QDataStream request(start->Request);
    QString gameFile;
    request >> gameFile;
    if (request.status() != QDataStream::Ok) {
        // Said all it will say, and not enough: nothing to wait for.
        if (got == 0 || (errno != EAGAIN && errno != EINTR))
            start->deleteLater();
        return;
    }
    start->Readable.setEnabled(false);
    start->deleteLater();
    // A start that stopped waiting has told its player the game did not answer: its file stays shut.
    if (send(start->Socket.Get(), &Taken, 1, MSG_NOSIGNAL) == 1)
        emit StartedAgain(gameFile);
}
