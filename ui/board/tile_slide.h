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

    // How long each step of a slide lasts on screen. Zero shows every slide at its end at once,
    // which tests use; the player's default makes a slide of 360 / Speed steps last as many ms.
    void SetStepHold(std::chrono::microseconds hold) { StepHold = hold; }

    // Slides the tile to the given twips in `steps` steps; the tile keeps its new twips at once.
    // A slide still being drawn ends at its cell first.
    void Start(QWidget* tile, const QPointF& to, int steps);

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
    double Progress() const;
    void DrawFrame();
    void ScheduleFrame();
    void End();

    QTimer FrameTimer;
    QElapsedTimer Clock;
    bool Drawing = false;
    QWidget* Tile = nullptr;
    QPointF From;
    QPointF To;
    int Steps = 0;
    std::chrono::microseconds StepHold{1000};
};
