// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP end the program as Exit does: the window closes, writing the
// settings and the game in play, and the program returns 0.
#pragma once

class QWidget;

// The handlers only write a byte to a socket; the event loop reads it and closes the window,
// since nothing else is safe to do inside a signal handler. Call once, after the window is made.
void CloseOnTerminationSignals(QWidget& window);
