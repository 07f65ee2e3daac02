// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/frame_fitting.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

QSize FrameThickness(const QWidget& window)
{
    // The outer size less the inner one: a frame of 816x639 around an inside of 800x600 gives
    // 16x39.
    return window.frameGeometry().size() - window.geometry().size();
}

FrameFitting::FrameFitting(QWidget& window, std::function<void()> fit)
    : QObject(&window), Window(window), Fit(std::move(fit))
{}

bool FrameFitting::Concerns(QEvent::Type type)
{
    return type == QEvent::Move || type == QEvent::Show || type == QEvent::WindowStateChange;
}

void FrameFitting::Notice(QEvent::Type type)
{
    // The native window handle is filtered from the first show on, so that its Expose, the first
    // sign of a frame on a window placed without moving, also refits.
    if (type == QEvent::Show)
        Window.windowHandle()->installEventFilter(this);
    Fit();
}

bool FrameFitting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Window.windowHandle() && event->type() == QEvent::Expose)
        Fit();
    // The filter only watches: every event still goes on to the window.
    return QObject::eventFilter(watched, event);
}
