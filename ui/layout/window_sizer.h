// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSizer, the main window's size and scale: the layout's outer size in twips fitted to
// whatever frame and menu bar the window system adds, and drawn at the largest scale the player's
// window has room for.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

class FrameFitting;
class QMainWindow;
class QWidget;
class TileSlide;
struct WindowPlace;

class WindowSizer : public QObject {
    Q_OBJECT

public:
    // `area` is the window's central widget, where the layout is drawn; `slide` is redrawn at
    // every new scale.
    WindowSizer(QMainWindow& window, QWidget& area, TileSlide& slide);

    // Sizes the window for the start-up layout, before any board.
    void LayOutStart();
    // Lays the window out for a board of this size.
    void LayOutFor(int cols, int rows);

    // The outer size the layout asked for, in twips.
    int WindowWidthTwips() const { return WindowWidth; }
    int WindowHeightTwips() const { return WindowHeight; }

    // The scale the layout is drawn at: the largest at which it fits the window, never below 1.
    // It follows from the size the player gives the window, and a new board keeps it.
    // SetScaleFactor sizes a window that is neither maximised nor full-screen to draw at it.
    double ScaleFactor() const { return Scale; }
    void SetScaleFactor(double factor);
    // Sizes the window's outer frame as it was left in an earlier run; the next board, as a rule
    // the game carried on from that run, takes the scale that fits it there.
    void RestoreWindowSize(QSize frameSize);
    // The room the layout takes below the menu bar at scale 1, in pixels: the window's least.
    QSize LayoutSize() const;

    // Puts the window where an earlier run left it, as far as today's screens allow, or on a first
    // start draws it at a comfortable factor for the screen; shows it maximised or in its normal
    // frame, as it was left; and tells where it is now, for the next run.
    void RestorePlace(const WindowPlace& place);
    void ShowAsLeft();
    // Shows the window in front, as it was before it was minimised, for a later start of the program.
    void BringToFront();
    WindowPlace Place() const;

    // Called from the window's event(), after the window has handled an event FrameFitting
    // concerns.
    void Notice(QEvent::Type type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyWindowSize();
    void ApplyLeastSize();
    bool HasNormalFrame() const;
    void FitToFrame();
    void ApplyScale();
    QSize ControlsExtent() const;
    QSize WindowSizeAt(double factor) const;
    double LargestFactorOnScreen() const;
    double ComfortableFactor() const;
    QSize NormalFrameSize() const;

    QMainWindow& Window;
    QWidget& Area;
    TileSlide& Slide;
    FrameFitting* Framing = nullptr;
    int Cols = 0;
    int Rows = 0;
    int WindowWidth = 5880;
    int WindowHeight = 3810;
    QSize AppliedFrame;
    double Scale = 1.0;
    // Shown maximised, as the last run left the window.
    bool ShowMaximised = false;
    // The size, menu bar included, that the window last gave itself.
    QSize SizeAskedFor;
    bool KeepSizeForNextLayout = false;
};
