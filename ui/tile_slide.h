// SPDX-License-Identifier: GPL-3.0-or-later
// TileSlide, a tile's slide drawn by the event loop after the game core has made the move.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <chrono>

class QWidget;

class TileSlide : public QObject {
    Q_OBJECT

public:
    explicit TileSlide(QObject* parent = nullptr);

    // How long each of the core's steps lasts on screen. Zero shows every slide at its end at
    // once, which tests use; the player's default makes a slide last about 360 / Speed ms.
    void SetStepHold(std::chrono::microseconds hold) { StepHold = hold; }

    // The core has moved the tile one step to the given twips, which the tile keeps at once. A
    // step of another tile, or of one that has covered its cell, begins a new slide and ends the
    // one before at its cell.
    void Step(QWidget* tile, const QPointF& to);

    // Ends the slide at its cell now.
    void Finish();

    bool IsDrawing() const { return Drawing; }

    // Returns once the slide has been drawn to its end. The event loop turns meanwhile, but the
    // player's input waits until after.
    void WaitUntilDrawn();

    // Draws the sliding tile afresh where it is on its way, after the window's scale changed.
    void Redraw();

signals:
    // The slide has been drawn to its end, or ended early.
    void Drawn();

private:
    bool Continues(const QWidget* tile) const;
    double Progress() const;
    void DrawFrame();
    void ScheduleFrame();
    void End();

    QTimer FrameTimer;
    QElapsedTimer Clock;
    bool Drawing = false;
    int FramesDrawn = 0;
    QWidget* Tile = nullptr;
    QPointF From;
    QPointF To;
    int Steps = 0;
    std::chrono::microseconds StepHold{1000};
};
