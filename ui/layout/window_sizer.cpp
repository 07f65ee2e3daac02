// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/window_sizer.h"

#include "ui/board/tile_slide.h"
#include "ui/files/settings.h"
#include "ui/layout/frame_fitting.h"
#include "ui/layout/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The largest factor, never below 1, at which a layout of the given size fits the room.
double FittingFactor(QSize room, QSize layout)
{
    return std::max(1.0, std::min(double(room.width()) / layout.width(), double(room.height()) / layout.height()));
}

QSize Scaled(QSize size, double factor)
{
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

} // namespace

WindowSizer::WindowSizer(QMainWindow& window, QWidget& area, TileSlide& slide)
    : QObject(&window), Window(window), Area(area), Slide(slide),
      Framing(new FrameFitting(window, [this] { FitToFrame(); }))
{
    area.installEventFilter(this);
}

void WindowSizer::LayOutStart()
{
    ApplyWindowSize();
}

// The board's cells, and room around them for the controls.
void WindowSizer::LayOutFor(int cols, int rows)
{
    Cols = cols;
    Rows = rows;
    WindowWidth = cols * CellTwips + 2880;
    WindowHeight = rows * CellTwips + 2520;
    ApplyWindowSize();
}

void WindowSizer::SetScaleFactor(double factor)
{
    Scale = std::max(1.0, factor);
    ApplyWindowSize();
}

// The layout gives the outer frame's size. Qt sizes the inside of the frame, so the frame's own
// thickness comes off, and the menu bar's height; where no frame is drawn the whole size, menu
// bar included, is the window's.
QSize WindowSizer::LayoutSize() const
{
    const QSize outer(TwipsToPixels(WindowWidth, Window.logicalDpiX()),
        TwipsToPixels(WindowHeight, Window.logicalDpiY()));
    // A thick frame or a tall menu bar must never hide a control: then the layout takes the room
    // the controls need.
    const QSize extent = ControlsExtent();
    const int width = std::max(outer.width() - AppliedFrame.width(), extent.width());
    const int menu = Window.menuBar()->heightForWidth(width);
    const int height = std::max(outer.height() - AppliedFrame.height() - menu, extent.height());
    return {width, height};
}

// The inside of the frame, menu bar included, for the layout drawn at the factor.
QSize WindowSizer::WindowSizeAt(double factor) const
{
    const QSize board = Scaled(LayoutSize(), factor);
    return {board.width(), board.height() + Window.menuBar()->heightForWidth(board.width())};
}

// The window takes the new layout at the scale it has; a maximised or full-screen one keeps the
// room the window system gave it and draws the new layout to fit. The window never moves.
void WindowSizer::ApplyWindowSize()
{
    const bool keepSize = std::exchange(KeepSizeForNextLayout, false);
    ApplyLeastSize();
    if (keepSize || (Window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        ApplyScale();
        return;
    }
    SizeAskedFor = WindowSizeAt(std::min(Scale, LargestFactorOnScreen()));
    Window.resize(SizeAskedFor);
    ApplyScale();
}

// The window can shrink no further than the layout at scale 1, with the frame it has in its
// normal state: a maximised or full-screen window's frame is not the one the layout was drawn for.
void WindowSizer::ApplyLeastSize()
{
    if (HasNormalFrame())
        AppliedFrame = FrameThickness(Window);
    // Until the game carried on is laid out, the window keeps the size it was left at, though the
    // splash before it may want more: the splash is cut short rather than the window made larger,
    // which would also become the size a maximised window returns to.
    QSize least = LayoutSize();
    if (KeepSizeForNextLayout)
        least = least.boundedTo(SizeAskedFor - QSize(0, Window.menuBar()->heightForWidth(SizeAskedFor.width())));
    Area.setMinimumSize(least);
    // At once, so that the window's own least size no longer holds it at the old layout's.
    Window.layout()->activate();
}

// The window system may report the normal state before the normal geometry: a frame that still
// fills the screen is the maximised one.
bool WindowSizer::HasNormalFrame() const
{
    if (Window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const QScreen* screen = Window.screen();
    return screen == nullptr || Window.frameGeometry() != screen->availableGeometry();
}

// The window comes back at the size it was left at, and the next layout, the game carried on from
// the last run as a rule, is drawn as large as that room allows rather than resizing it.
void WindowSizer::RestoreWindowSize(QSize frameSize)
{
    SizeAskedFor = frameSize - AppliedFrame;
    KeepSizeForNextLayout = true;
    ApplyLeastSize();
    Window.resize(SizeAskedFor);
}

// A larger board at the same scale could run off the screen: the window then grows only as far
// as the free part of the screen from where it stands.
double WindowSizer::LargestFactorOnScreen() const
{
    const QScreen* screen = Window.screen();
    if (screen == nullptr)
        return std::numeric_limits<double>::infinity();
    const QRect free = screen->availableGeometry();
    const QPoint corner = Window.frameGeometry().topLeft();
    const int menu = Window.menuBar()->heightForWidth(LayoutSize().width());
    const QSize room(free.right() + 1 - corner.x() - AppliedFrame.width(),
        free.bottom() + 1 - corner.y() - AppliedFrame.height() - menu);
    return FittingFactor(room, LayoutSize());
}

// A first start has no size of the player's to go by. Drawn at 1, the tiles are tiny on today's
// screens; the largest factor in quarters at which the window takes about half of the screen's
// height reads well without taking the desktop over: 2 on a screen of 1080 lines.
double WindowSizer::ComfortableFactor() const
{
    const QScreen* screen = Window.screen();
    if (screen == nullptr)
        return 1.0;
    const int menu = Window.menuBar()->heightForWidth(LayoutSize().width());
    const double room = screen->availableGeometry().height() / 2.0 - menu;
    return std::max(1.0, std::floor(4 * room / LayoutSize().height()) / 4);
}

// The layout stands centred in the window's room at the largest scale that fits it. A room of
// the size this window asked for keeps the factor it was asked for, which rounding to whole
// pixels would otherwise wear down deal after deal.
void WindowSizer::ApplyScale()
{
    if (!Window.isVisible())
        return;
    const QSize room = Area.size();
    const QSize layout = LayoutSize();
    if (room != Scaled(layout, Scale))
        Scale = FittingFactor(room, layout);
    const QSize spare = (room - Scaled(layout, Scale)).expandedTo(QSize(0, 0));
    SetTwipsScale(&Area, {Scale, QPoint(spare.width() / 2, spare.height() / 2)});
    Slide.Redraw();
}

// The right and bottom edges, in pixels, of what must show: before any board the splash picture,
// afterwards the play controls, of which MoveCountField is the rightmost and AutoButton the lowest at every
// size. A board shown while the splash is still up lies over it, and the splash may be cut off.
QSize WindowSizer::ControlsExtent() const
{
    if (Cols <= 0 || Rows <= 0)
        return {TwipsToPixels(840 + 4305, Window.logicalDpiX()), TwipsToPixels(480 + 2775, Window.logicalDpiY())};
    return {TwipsToPixels(Cols * 360 + 1800 + 855, Window.logicalDpiX()),
        TwipsToPixels(Rows * 360 + 1080 + 375, Window.logicalDpiY())};
}

// The window system reports its frame only once the window is on screen. A window of the size
// it gave itself keeps the outer size it meant, and its inside gives up what the frame takes; one
// that the player sized keeps its size.
void WindowSizer::FitToFrame()
{
    const QSize frame = FrameThickness(Window);
    if (!HasNormalFrame() || frame == AppliedFrame)
        return;
    const bool asked = Window.size() == SizeAskedFor;
    if (asked && KeepSizeForNextLayout)
        SizeAskedFor -= frame - AppliedFrame;
    ApplyLeastSize();
    if (asked) {
        // A size of the window's own choosing is the layout at its factor, inside the new frame.
        if (!KeepSizeForNextLayout)
            SizeAskedFor = WindowSizeAt(std::min(Scale, LargestFactorOnScreen()));
        SizeAskedFor = SizeAskedFor.expandedTo(Window.minimumSize());
        Window.resize(SizeAskedFor);
    }
    ApplyScale();
}

void WindowSizer::Notice(QEvent::Type type)
{
    Framing->Notice(type);
}

// The board's room changes with the window: the player's resizing, maximising, or a new layout.
bool WindowSizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &Area && event->type() == QEvent::Resize)
        ApplyScale();
    return QObject::eventFilter(watched, event);
}

// The screens may have changed since: a size is cut down to the room there is, and a place the
// player could not reach is forgotten for the place a first run has.
void WindowSizer::RestorePlace(const WindowPlace& place)
{
    QList<QRect> screens;
    QSize room;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->availableGeometry();
        room = room.expandedTo(screen->availableGeometry().size());
    }
    if (place.Size)
        RestoreWindowSize(place.Size->boundedTo(room));
    else
        SetScaleFactor(ComfortableFactor());
    // The frame is not known before the window is shown; the inside is near enough to judge by.
    const QSize frame = place.Size.value_or(Window.size());
    if (place.Position && TitleBarOnScreens(QRect(*place.Position, frame), screens))
        Window.setGeometry(QRect(*place.Position, Window.size()));
    ShowMaximised = place.Maximised;
}

void WindowSizer::ShowAsLeft()
{
    if (ShowMaximised)
        Window.showMaximized();
    else
        Window.show();
}

void WindowSizer::BringToFront()
{
    Window.setWindowState(Window.windowState() & ~Qt::WindowMinimized);
    Window.show();
    Window.raise();
    Window.activateWindow();
}

WindowPlace WindowSizer::Place() const
{
    return {Window.normalGeometry().topLeft(), NormalFrameSize(), Window.isMaximized()};
}

// The outer size the window has, or would have if it were not maximised. Qt keeps the normal
// geometry of the inside only. The frame around it is the one the layout last fitted it to, not
// the one it has now: a maximised window's frame is often thinner.
QSize WindowSizer::NormalFrameSize() const
{
    return Window.normalGeometry().size() + AppliedFrame;
}
