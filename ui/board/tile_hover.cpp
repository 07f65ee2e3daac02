// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/tile_hover.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// What would take a click from the board takes the pointer too: a menu, a modal window, another
// window in front.
bool BoardHasThePlayer(const QWidget& area)
{
    return area.isEnabled() && area.window()->isActiveWindow() && QApplication::activePopupWidget() == nullptr
           && QApplication::activeModalWidget() == nullptr;
}

} // namespace

// The application's filter sees every move of the pointer, even those that no widget follows, and
// those over menus and other windows, which the board's own widgets never hear of.
TileHover::TileHover(QWidget& area, const std::array<QPushButton*, 100>& tiles, QObject* parent)
    : QObject(parent), Area(area), Tiles(tiles)
{
    qApp->installEventFilter(this);
}

// An Enter comes before the move that brought it, so LastPointer still says where the pointer was.
bool TileHover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        SeePointer(watched, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::Enter:
        SeeEntry(watched, static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::WindowBlocked:
        // The window system drops the moves over a window that a modal one blocks: none are seen.
        if (watched == Area.window())
            LastPointer.reset();
        break;
    default:
        break;
    }
    return false;
}

// A move reaches the window's own QWindow as well as its widget; only the widget says whose it is.
void TileHover::SeePointer(const QObject* receiver, QPoint at)
{
    if (!receiver->isWidgetType())
        return;
    if (static_cast<const QWidget*>(receiver)->window() == Area.window() && BoardHasThePlayer(Area))
        LastPointer = at;
    else
        LastPointer.reset();
}

void TileHover::SeeEntry(const QObject* receiver, QPoint at)
{
    const auto tile = std::find(Tiles.begin(), Tiles.end(), receiver);
    if (tile == Tiles.end())
        return;
    const bool entered = CameFromOutside(*tile) && BoardHasThePlayer(Area);
    LastPointer = at;
    if (entered)
        emit Entered(int(tile - Tiles.begin()));
}

// The window system says the pointer entered a tile as well when the tile slid under a pointer
// standing still, or when a menu or a window went from over it; only a pointer seen on the board
// outside the tile just before has entered it.
bool TileHover::CameFromOutside(const QWidget* tile) const
{
    return LastPointer && !QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size()).contains(*LastPointer);
}
