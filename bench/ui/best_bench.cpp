// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window shows "…" under Best before the fewest moves: on a first start, when the
// pattern tables are built; on a second start, when they are read from the cache; and for every
// later deal, when they are in memory. Also how long closing the window takes while tables are
// being built, which stops the work, and how soon a second deal a second into a first start has its
// Best, the tables built for the first serving it too.
//   ./build/release/tilvane-best-bench [deals per size]     (QT_QPA_PLATFORM=offscreen will do)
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
#include "core/deal.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// A window as the player's, but with its cache in the folder given.
struct BenchWindow {
    explicit BenchWindow(const QString& cacheFolder)
    {
        form.Messages().SetRunner([](QMessageBox&) { return QMessageBox::Ok; });
        form.SetShortestCacheFolder(QDir::toNativeSeparators(cacheFolder).toStdString());
    }
    MainWindow form;
};

// Deals a board of the size as the Custom window does, and returns the milliseconds until Best
// shows its number.
double TimeBest(MainWindow& form, int cols, int rows)
{
    Game& g = form.Record();
    g.NumCols = std::int16_t(cols);
    g.NumRows = std::int16_t(rows);
    SetupLayout(g);
    NewBoard(g);
    QEventLoop answered;
    const auto connection = QObject::connect(Probe(form).BestField, &QLineEdit::textChanged, [&](const QString& text) {
        if (text != QStringLiteral("…"))
            answered.quit();
    });
    const auto start = Clock::now();
    form.Play().ShowBoard();
    answered.exec();
    QObject::disconnect(connection);
    return MillisecondsSince(start);
}

struct Size {
    int Cols;
    int Rows;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir cache;

    std::printf("Milliseconds from a deal to its Best (%d later deals per size)\n", deals);
    std::printf("%-6s | %12s %12s | %9s %9s %9s\n", "size", "first start", "second start", "median", "p99", "max");
    for (const Size size : {Size{3, 3}, Size{4, 3}, Size{3, 4}, Size{5, 3}, Size{3, 5}, Size{4, 4}}) {
        double first = 0;
        double second = 0;
        std::vector<double> later;
        {
            BenchWindow run(cache.path());
            first = TimeBest(run.form, size.Cols, size.Rows);
        }
        BenchWindow run(cache.path());
        second = TimeBest(run.form, size.Cols, size.Rows);
        for (int deal = 0; deal < deals; ++deal)
            later.push_back(TimeBest(run.form, size.Cols, size.Rows));
        std::printf("%d x %d  | %12.1f %12.1f | %9.2f %9.2f %9.2f\n", size.Cols, size.Rows, first, second,
            Percentile(later, 0.5), Percentile(later, 0.99), Percentile(later, 1.0));
        std::fflush(stdout);
    }

    // A second 4 x 4 deal one second into building the tables for the first, with no cache.
    std::vector<double> redeals;
    for (int run = 0; run < 3; ++run) {
        QTemporaryDir empty;
        BenchWindow window(empty.path());
        window.form.Play().Deal(4, 4);
        QTest::qWait(1000);
        redeals.push_back(TimeBest(window.form, 4, 4));
    }
    std::printf("A second 4 x 4 deal 1 s into a first start: its Best after median %.0f ms, max %.0f ms (3 runs)\n",
        Percentile(redeals, 0.5), Percentile(redeals, 1.0));

    // Closed one second into building the 4 x 4 tables, with no cache to read them from.
    std::vector<double> closes;
    for (int run = 0; run < 5; ++run) {
        QTemporaryDir empty;
        auto* window = new BenchWindow(empty.path());
        window->form.Play().Deal(4, 4);
        QTest::qWait(1000);
        const auto start = Clock::now();
        window->form.close();
        delete window;
        closes.push_back(MillisecondsSince(start));
    }
    std::printf("Closing the window while the 4 x 4 tables are built: median %.2f ms, max %.2f ms (5 runs)\n",
        Percentile(closes, 0.5), Percentile(closes, 1.0));
    return 0;
}
