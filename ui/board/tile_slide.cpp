// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a slide at the screen's rate, from where the tile stood to the cell the core gave it.
#include "ui/board/tile_slide.h"

#include "ui/layout/twips.h"

#include <QEventLoop>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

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
    Finish();
    Tile = tile;
    From = TwipsGeometry(tile).topLeft();
    To = to;
    Steps = steps;
    Drawing = true;
    Clock.start();
    KeepTwips(tile, twips);
    ScheduleFrame();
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
    QRectF drawn = TwipsGeometry(Tile);
    drawn.moveTopLeft(From + (To - From) * std::min(1.0, Progress()));
    ShowAtTwips(Tile, drawn);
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
    FrameTimer.start(std::clamp(left, milliseconds(0), FrameInterval(Tile)));
}

// The last frame stands exactly where the tile's twips put it.
void TileSlide::End()
{
    Drawing = false;
    ShowAtTwips(Tile, TwipsGeometry(Tile));
    emit Drawn();
}
