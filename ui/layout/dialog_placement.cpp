// SPDX-License-Identifier: GPL-3.0-or-later
// Centring a dialog over the main window by their frames, which the window system draws.
#include "ui/layout/dialog_placement.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

// The title bar is kept on screen above all: it is what the player moves the dialog by.
int KeptInside(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

// Qt's own centring subtracts a frame it cannot know before the window system has drawn one,
// and a window manager that places the inside of a new window where it is asked then puts the
// dialog higher by the title bar's height. Here the inside's place is asked for directly, and
// the owner's frame, drawn by the same window manager, stands for the dialog's own.
void CentreOnOwner(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (parent == nullptr)
        return;
    const QWidget& owner = *parent->window();
    const QMargins frame = FrameOf(owner);
    QRect outer(QPoint(), dialog.size().grownBy(frame));
    outer.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->availableGeometry();
        outer.moveLeft(KeptInside(outer.left(), outer.width(), area.left(), area.width()));
        outer.moveTop(KeptInside(outer.top(), outer.height(), area.top(), area.height()));
    }
    dialog.setGeometry(outer.marginsRemoved(frame));
}
