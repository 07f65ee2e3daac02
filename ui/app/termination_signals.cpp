// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/termination_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handlers, [1] read by the event loop.
std::array<int, 2> Wakeup{-1, -1};

void OnTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full socket already holds a wake-up: the byte may be dropped.
    [[maybe_unused]] const ssize_t written = ::write(Wakeup[0], &byte, 1);
    errno = saved;
}

} // namespace

void CloseOnTerminationSignals(QWidget& window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Wakeup.data()) != 0)
        return;
    auto* notifier = new QSocketNotifier(Wakeup[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[16];
        while (::read(Wakeup[1], bytes, sizeof bytes) > 0) {
        }
        window.close();
        QApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
