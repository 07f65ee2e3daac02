// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window paces play on a real X server: the time one slide takes at each speed, the
// moves per second that auto-play achieves against its timer's interval, and how long an input
// event posted during auto-play waits before the window handles it; the game is kept as it is
// played, as in the player's window.
//   Xvfb :99 & DISPLAY=:99 ./build/release/tilvane-ui-bench
#include "ui/app/main_window.h"

#include "tests/ui/widget_probe.h"

#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/board/play_controls.h"
#include "ui/board/splash_screen.h"
#include "ui/layout/window_sizer.h"
#include "ui/play/game_play.h"
#include "ui/windows/player_messages.h"

#include "core/board.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// A key press that carries the moment it was posted.
class StampedKeyPress : public QKeyEvent {
public:
    StampedKeyPress() : QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier), Posted(Clock::now()) {}
    const Clock::time_point Posted;
};

// Receives the stamped key presses on the window's thread and notes how long each one waited.
class InputProbe : public QObject {
public:
    std::vector<double> Waits;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::event(event);
        Waits.push_back(MillisecondsSince(static_cast<StampedKeyPress*>(event)->Posted));
        return true;
    }
};

// Posts key presses to the probe from a thread of its own, at irregular moments, so that a busy
// window thread delays their handling but never their posting.
class InputPoster {
public:
    explicit InputPoster(InputProbe& probe) : Thread([this, &probe] { Post(probe); }) {}
    ~InputPoster()
    {
        {
            const std::lock_guard lock(Mutex);
            Stopping = true;
        }
        Wake.notify_one();
        Thread.join();
    }

private:
    void Post(InputProbe& probe)
    {
        std::minstd_rand random(20261213);
        std::uniform_int_distribution<int> gap(5, 45);
        std::unique_lock lock(Mutex);
        while (!Wake.wait_for(lock, std::chrono::milliseconds(gap(random)), [this] { return Stopping; }))
            QCoreApplication::postEvent(&probe, new StampedKeyPress);
    }

    std::mutex Mutex;
    std::condition_variable Wake;
    bool Stopping = false;
    std::thread Thread;
};

// Lets the X server and the window catch up between measurements.
void RunEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A fresh 10 x 10 deal; its blank starts in the bottom-right cell.
void Deal(MainWindow& form)
{
    Probe(form).SizeItems[7]->trigger();
    RunEventLoop(100);
}

// Slides along the bottom row, right then left, so every slide is one move of one cell. A slide
// lasts from the move until the event loop has drawn the tile at its end.
std::vector<double> TimeSlides(MainWindow& form, int slides)
{
    std::vector<double> times;
    for (int i = 0; i < slides; ++i) {
        const auto start = Clock::now();
        if (i % 2 == 0)
            form.Play().PlayMove(SlideWay::Right);
        else
            form.Play().PlayMove(SlideWay::Left);
        Probe(form).Slide.WaitUntilDrawn();
        times.push_back(MillisecondsSince(start));
        RunEventLoop(20);
    }
    return times;
}

struct AutoPlayRun {
    double MovesPerSecond;
    double TicksPerSecond;
};

// One window of auto-play with the event loop running, as the player sees it. The rates count
// from the first tick to the last, so the wait for the first tick does not dilute them.
AutoPlayRun RunAutoPlay(MainWindow& form, int milliseconds, InputProbe& probe)
{
    Game& g = form.Record();
    if (g.Solved || !g.ManualMode)
        Deal(form);
    int ticks = 0;
    std::int16_t firstMoves = 0;
    std::int16_t lastMoves = 0;
    Clock::time_point first;
    Clock::time_point last;
    // Runs after OnAutoPlayTick, which was connected first: it sees each tick's move done.
    const auto connection = QObject::connect(&Probe(form).AutoPlayTimer, &QTimer::timeout, [&] {
        last = Clock::now();
        lastMoves = g.MoveCount;
        if (ticks++ == 0) {
            first = last;
            firstMoves = lastMoves;
        }
    });
    Probe(form).AutoButton->click();
    {
        InputPoster poster(probe);
        RunEventLoop(milliseconds);
    }
    RunEventLoop(50); // the last key presses posted
    if (!g.ManualMode && !g.Solved)
        Probe(form).AutoButton->click();
    QObject::disconnect(connection);
    const double seconds = std::chrono::duration<double>(last - first).count();
    if (ticks < 2 || seconds <= 0)
        return {0, 0};
    return {(lastMoves - firstMoves) / seconds, (ticks - 1) / seconds};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr,
            "tilvane-ui-bench measures drawing on a real X server; run it with DISPLAY set "
            "(for example under Xvfb), not on the %s platform\n",
            qPrintable(QGuiApplication::platformName()));
        return 2;
    }

    MainWindow form;
    // The game is kept as it is played, as in the player's own window, in a folder of the bench's own.
    const QTemporaryDir place;
    QSettings settings(place.filePath(QStringLiteral("tilvane.conf")), QSettings::IniFormat);
    form.RememberIn(settings, place.filePath(QStringLiteral("kept-game.puz")));
    form.Messages().SetRunner([](QMessageBox&) { return QMessageBox::Ok; });
    form.Record().Random.Repeat(20261213);
    form.show();
    while (!form.windowHandle()->isExposed())
        RunEventLoop(10);
    RunEventLoop(2500); // past the splash

    constexpr int Slides = 11;
    constexpr int Runs = 5;
    std::printf("One slide (median of %d) and auto-play on a 10 x 10 board (median of %d runs)\n", Slides, Runs);
    std::printf("%-6s %5s %6s | %9s %9s %9s | %8s %9s %9s %7s | %9s %9s\n", "speed", "step", "steps", "slide ms",
        "nominal", "unpaced", "interval", "moves/s", "ticks/s", "timer", "input p50", "input p90");
    for (const SpeedItem& speed : Probe(form).SpeedItems) {
        speed.Item->trigger();
        const int steps = 360 / speed.Speed;
        const int interval = int(std::lround(360.0 / speed.Speed));

        Deal(form);
        const double slide = Median(TimeSlides(form, Slides));
        form.SetStepHold(std::chrono::microseconds(0));
        const double unpaced = Median(TimeSlides(form, Slides));
        form.SetStepHold(std::chrono::microseconds(1000));

        std::vector<double> moves;
        std::vector<double> ticks;
        InputProbe probe;
        const int window = std::max(3000, 12 * interval);
        for (int run = 0; run < Runs; ++run) {
            const AutoPlayRun result = RunAutoPlay(form, window, probe);
            moves.push_back(result.MovesPerSecond);
            ticks.push_back(result.TicksPerSecond);
        }
        const double timerRate = 1000.0 / interval;
        std::printf("%-6s %5d %6d | %9.1f %9.1f %9.2f | %5d ms %9.2f %9.2f %6.0f%% | %6.1f ms %6.1f ms\n",
            qPrintable(speed.Item->text()), speed.Speed, steps, slide, double(steps), unpaced, interval, Median(moves),
            Median(ticks), 100 * Median(moves) / timerRate, Median(probe.Waits), Percentile(probe.Waits, 0.9));
        std::fflush(stdout);
    }
    form.close();
    return 0;
}
