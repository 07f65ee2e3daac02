// SPDX-License-Identifier: GPL-3.0-or-later
// TileSlide, a tile's slide drawn by the event loop after the game core has made the move, or the
// slide of a line of tiles that one click moved, drawn as one.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <array>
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
    // A slide still being drawn ends at its cell first, unless both were started in one Together.
    void Start(QWidget* tile, const QPointF& to, int steps);

    // While one lives, the tiles that start sliding move together, in one slide: the line of tiles
    // that one click slid. Another slide being drawn as it begins ends first, as ever.
    class Together {
    public:
        explicit Together(TileSlide& slide);
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        TileSlide& Slide;
        bool WasGathering;
    };

    // Ends the slide at its cell now.
    void Finish();

    bool IsDrawing() const { return Drawing; }

    // Returns once the slide has been drawn to its end. The event loop turns meanwhile, but the
    // player's input waits until after.
    void WaitUntilDrawn();

    // Draws the sliding tiles afresh where they are on their way, after the window's scale changed.
    void Redraw();

signals:
    // The slide has been drawn to its end, or ended early.
    void Drawn();

private:
    // The widest line: ten cells, one of them the blank.
    static constexpr std::size_t MostTiles = 9;

    struct SlidingTile {
        QWidget* Tile = nullptr;
        QPointF From;
        QPointF To;
    };

    bool Joins(const QWidget* tile) const;
    double Progress() const;
    void DrawFrame();
    void ScheduleFrame();
    void End();

    QTimer FrameTimer;
    QElapsedTimer Clock;
    bool Drawing = false;
    // Within a Together, and whether the slide being drawn began within the present one.
    bool Gathering = false;
    bool Gathered = false;
    // Held in place, so that no slide allocates.
    std::array<SlidingTile, MostTiles> Tiles{};
    std::size_t TileCount = 0;
    int Steps = 0;
    std::chrono::microseconds StepHold{1000};
};
