// SPDX-License-Identifier: GPL-3.0-or-later
// FrameFitting: the window system reports a window's frame only once the window is on screen, and
// may change it as the window moves or is maximised. This watches for those moments, for any of
// the game's windows, and lets the window fit itself to the frame it then has.
#pragma once

#include <QEvent>
#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

// The thickness the frame adds around the inside of the window.
QSize FrameThickness(const QWidget& window);

class FrameFitting : public QObject {
public:
    // `fit` is called whenever the window may have been framed anew.
    FrameFitting(QWidget& window, std::function<void()> fit);

    // The events after which the frame may be new: a show, a move or a change of state. A window
    // put where it was asked is framed without being moved, so its frame shows first when it is
    // exposed, which this hears of by itself.
    static bool Concerns(QEvent::Type type);
    // Called from the window's own event(), after the window has handled an event it concerns.
    // The type is read before the window handles it: a window may delete itself on an event.
    void Notice(QEvent::Type type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    std::function<void()> Fit;
};
