// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size and scale: the layout's outer size in twips fitted to whatever frame and menu
// bar the window system adds, and drawn at the largest scale the player's window has room for.
#include "main_window.h"

#include "twips.h"

#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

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

void MainWindow::SetWindowSize(int width, int height)
{
    WindowWidth = width;
    WindowHeight = height;
    ApplyWindowSize();
}

void MainWindow::SetScaleFactor(double factor)
{
    Scale = std::max(1.0, factor);
    ApplyWindowSize();
}

// The layout gives the outer frame's size. Qt sizes the inside of the frame, so the frame's own
// thickness comes off, and the menu bar's height; where no frame is drawn the whole size, menu
// bar included, is the window's.
QSize MainWindow::LayoutSize() const
{
    const QSize outer(TwipsToPixels(WindowWidth, logicalDpiX()), TwipsToPixels(WindowHeight, logicalDpiY()));
    // A thick frame or a tall menu bar must never hide a control: then the layout takes the room
    // the controls need.
    const QSize extent = ControlsExtent();
    const int width = std::max(outer.width() - AppliedFrame.width(), extent.width());
    const int menu = menuBar()->heightForWidth(width);
    const int height = std::max(outer.height() - AppliedFrame.height() - menu, extent.height());
    return {width, height};
}

// The inside of the frame, menu bar included, for the layout drawn at the factor.
QSize MainWindow::WindowSizeAt(double factor) const
{
    const QSize board = Scaled(LayoutSize(), factor);
    return {board.width(), board.height() + menuBar()->heightForWidth(board.width())};
}

// The window takes the new layout at the scale it has; a maximised or full-screen one keeps the
// room the window system gave it and draws the new layout to fit. The window never moves.
void MainWindow::ApplyWindowSize()
{
    ApplyLeastSize();
    const bool keepSize = std::exchange(KeepSizeForNextLayout, false);
    if (keepSize || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        ApplyScale();
        return;
    }
    SizeAskedFor = WindowSizeAt(std::min(Scale, LargestFactorOnScreen()));
    resize(SizeAskedFor);
    ApplyScale();
}

// The window can shrink no further than the layout at scale 1, with the frame it has in its
// normal state: a maximised or full-screen window's frame is not the one the layout was drawn for.
void MainWindow::ApplyLeastSize()
{
    if (HasNormalFrame())
        AppliedFrame = frameGeometry().size() - geometry().size();
    BoardArea->setMinimumSize(LayoutSize());
    // At once, so that the window's own least size no longer holds it at the old layout's.
    layout()->activate();
}

// The window system may report the normal state before the normal geometry: a frame that still
// fills the screen is the maximised one.
bool MainWindow::HasNormalFrame() const
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const QScreen* screen = this->screen();
    return screen == nullptr || frameGeometry() != screen->availableGeometry();
}

// The window comes back at the size it was left at, and the next layout, the game carried on from
// the last run as a rule, is drawn as large as that room allows rather than resizing it.
void MainWindow::RestoreWindowSize(QSize frameSize)
{
    SizeAskedFor = frameSize - AppliedFrame;
    KeepSizeForNextLayout = true;
    resize(SizeAskedFor);
}

// A larger board at the same scale could run off the screen: the window then grows only as far
// as the free part of the screen from where it stands.
double MainWindow::LargestFactorOnScreen() const
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return std::numeric_limits<double>::infinity();
    const QRect free = screen->availableGeometry();
    const QPoint corner = frameGeometry().topLeft();
    const int menu = menuBar()->heightForWidth(LayoutSize().width());
    const QSize room(free.right() + 1 - corner.x() - AppliedFrame.width(),
        free.bottom() + 1 - corner.y() - AppliedFrame.height() - menu);
    return FittingFactor(room, LayoutSize());
}

// The layout stands centred in the window's room at the largest scale that fits it. A room of
// the size this window asked for keeps the factor it was asked for, which rounding to whole
// pixels would otherwise wear down deal after deal.
void MainWindow::ApplyScale()
{
    if (!isVisible())
        return;
    const QSize room = BoardArea->size();
    const QSize layout = LayoutSize();
    if (room != Scaled(layout, Scale))
        Scale = FittingFactor(room, layout);
    const QSize spare = (room - Scaled(layout, Scale)).expandedTo(QSize(0, 0));
    SetTwipsScale(BoardArea, {Scale, QPoint(spare.width() / 2, spare.height() / 2)});
    Slide.Redraw();
}

// The right and bottom edges, in pixels, of what must show: before any board the splash picture,
// afterwards the play controls, of which MoveCountField is the rightmost and AutoButton the lowest at every
// size. A board shown while the splash is still up lies over it, and the splash may be cut off.
QSize MainWindow::ControlsExtent() const
{
    if (g.NumCols <= 0 || g.NumRows <= 0)
        return {TwipsToPixels(840 + 4305, logicalDpiX()), TwipsToPixels(480 + 2775, logicalDpiY())};
    return {TwipsToPixels(g.NumCols * 360 + 1800 + 855, logicalDpiX()),
        TwipsToPixels(g.NumRows * 360 + 1080 + 375, logicalDpiY())};
}

// The window system reports its frame only once the window is on screen. A window of the size
// it gave itself keeps the outer size it meant, and its inside gives up what the frame takes; one
// that the player sized keeps its size.
void MainWindow::FitToFrame()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (!HasNormalFrame() || frame == AppliedFrame)
        return;
    const bool asked = size() == SizeAskedFor;
    const QSize thicker = frame - AppliedFrame;
    ApplyLeastSize();
    if (asked) {
        SizeAskedFor = (SizeAskedFor - thicker).expandedTo(minimumSize());
        resize(SizeAskedFor);
    }
    ApplyScale();
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show)
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        FitToFrame();
    return handled;
}

// The board's room changes with the window: the player's resizing, maximising, or a new layout.
// A window put back where it was left is framed without being moved, so its frame shows first
// when the window is exposed.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BoardArea && event->type() == QEvent::Resize)
        ApplyScale();
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        FitToFrame();
    return QMainWindow::eventFilter(watched, event);
}
