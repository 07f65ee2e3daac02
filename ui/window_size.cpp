// SPDX-License-Identifier: GPL-3.0-or-later
// The window's outer size in twips, fitted to whatever frame and menu bar the window system adds.
#include "main_window.h"

#include "twips.h"

#include <QEvent>
#include <QMenuBar>

void MainWindow::SetWindowSize(int width, int height)
{
    WindowWidth = width;
    WindowHeight = height;
    ApplyWindowSize();
}

// The layout gives the outer frame's size. Qt sizes the inside of the frame, so the frame's own
// thickness comes off; where no frame is drawn the whole size, menu bar included, is the window's.
void MainWindow::ApplyWindowSize()
{
    // A maximised window keeps the whole screen; Qt would take a resize for the end of it.
    if (isMaximized() || isFullScreen())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    QSize size(TwipsToPixels(WindowWidth, logicalDpiX()), TwipsToPixels(WindowHeight, logicalDpiY()));
    size -= frame;
    // A thick frame or a tall menu bar must never hide a control: then the window grows to fit.
    const QSize extent = ControlsExtent();
    size = size.expandedTo(QSize(extent.width(), extent.height() + menuBar()->heightForWidth(size.width())));
    AppliedFrame = frame;
    resize(size);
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

// The window system reports its frame only once the window is on screen.
bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
        if (frameGeometry().size() - geometry().size() != AppliedFrame)
            ApplyWindowSize();
    }
    return handled;
}
