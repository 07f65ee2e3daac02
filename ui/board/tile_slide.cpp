// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a slide at the screen's rate, from where the tile stood to the cell the core gave it.
#include "ui/board/tile_slide.h"

#include "ui/layout/twips.h"

#include <QEventLoop>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The time between two frames on the tile's screen.
std::chrono::milliseconds FrameInterval(const QWidget* tile)
{
    const QScreen* screen = tile->screen();
    const double rate = screen != nullptr && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
    return std::chrono::milliseconds(std::max(1L, std::lround(1000 / rate)));
}

} // namespace

TileSlide::TileSlide(QObject* parent) : QObject(parent)
{
    FrameTimer.setSingleShot(true);
    FrameTimer.setTimerType(Qt::PreciseTimer);
    connect(&FrameTimer, &QTimer::timeout, this, &TileSlide::DrawFrame);
}

void TileSlide::Start(QWidget* tile, const QPointF& to, int steps)
{
    QRectF twips = TwipsGeometry(tile);
    twips.moveTopLeft(to);
    if (StepHold.count() == 0) {
        KeepTwips(tile, twips);
        ShowAtTwips(tile, twips);
        return;
    }
    // The line's tiles start within microseconds of one another, and share the first one's clock.
    if (!Joins(tile)) {
        Finish();
        TileCount = 0;
        Steps = steps;
        Drawing = true;
        Gathered = Gathering;
        Clock.start();
    }
    Tiles[TileCount++] = {tile, TwipsGeometry(tile).topLeft(), to};
    KeepTwips(tile, twips);
    if (TileCount == 1)
        ScheduleFrame();
}

// A tile joins the slide being drawn only when both came from one Together, and once at most.
bool TileSlide::Joins(const QWidget* tile) const
{
    if (!Drawing || !Gathering || !Gathered || TileCount == Tiles.size())
        return false;
    return std::none_of(Tiles.begin(), Tiles.begin() + std::ptrdiff_t(TileCount),
        [tile](const SlidingTile& sliding) { return sliding.Tile == tile; });
}

// A slide drawn since an earlier Together is no part of this one.
TileSlide::Together::Together(TileSlide& slide) : Slide(slide), WasGathering(std::exchange(slide.Gathering, true))
{
    if (!WasGathering)
        Slide.Gathered = false;
}

TileSlide::Together::~Together()
{
    Slide.Gathering = WasGathering;
}

void TileSlide::Finish()
{
    if (!Drawing)
        return;
    FrameTimer.stop();
    End();
}

void TileSlide::WaitUntilDrawn()
{
    if (!Drawing)
        return;
    QEventLoop loop;
    connect(this, &TileSlide::Drawn, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TileSlide::Redraw()
{
    if (!Drawing)
        return;
    const double progress = std::min(1.0, Progress());
    for (std::size_t i = 0; i < TileCount; ++i) {
        const SlidingTile& sliding = Tiles[i];
        QRectF drawn = TwipsGeometry(sliding.Tile);
        drawn.moveTopLeft(sliding.From + (sliding.To - sliding.From) * progress);
        ShowAtTwips(sliding.Tile, drawn);
    }
}

// The share of the slide's time gone by: one hold for each step.
double TileSlide::Progress() const
{
    const auto duration = std::chrono::duration<double, std::micro>(Steps * StepHold);
    return double(Clock.nsecsElapsed()) / 1000 / duration.count();
}

void TileSlide::DrawFrame()
{
    if (Progress() >= 1) {
        End();
        return;
    }
    Redraw();
    ScheduleFrame();
}

// Frames come at the screen's rate, and the last one exactly when the slide's time is up, so
// that even a slide shorter than two frames lasts as long as it should.
void TileSlide::ScheduleFrame()
{
    using std::chrono::milliseconds;
    const auto left = std::chrono::ceil<milliseconds>(
        Steps * StepHold - std::chrono::nanoseconds(Clock.nsecsElapsed()));
    FrameTimer.start(std::clamp(left, milliseconds(0), FrameInterval(Tiles[0].Tile)));
}

// The last frame stands exactly where the tiles' twips put them.
void TileSlide::End()
{
    Drawing = false;
    for (std::size_t i = 0; i < TileCount; ++i)
        ShowAtTwips(Tiles[i].Tile, TwipsGeometry(Tiles[i].Tile));
    emit Drawn();
}
