// SPDX-License-Identifier: GPL-3.0-or-later
// The games database at 10,000 games: how long the keeper takes from Start to a full record book,
// and how long the statistics window takes from File > Statistics to its first whole frame.
// Medians of a few rounds. Given a folder, the games are written there and left, to look at.
//
//   QT_QPA_PLATFORM=offscreen ./build/release/tilvane-games-bench [GAMES] [ROUNDS] [FOLDER]
#include "ui/records/games_keeper.h"
#include "ui/records/games_module.h"
#include "ui/records/games_store.h"
#include "ui/records/statistics_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

// Mostly 4 x 4, as players play, then the smaller and larger squares and a few oblongs.
FinishedGame RandomGame(std::mt19937& random, std::int64_t ended)
{
    static const int sizes[][3] = {{4, 4, 60}, {3, 3, 15}, {5, 5, 12}, {6, 6, 5}, {4, 3, 4}, {10, 10, 2}, {8, 5, 2}};
    std::discrete_distribution<int> which({60, 15, 12, 5, 4, 2, 2});
    const auto& size = sizes[which(random)];
    FinishedGame game;
    game.EndedUtcMs = ended;
    game.Cols = size[0];
    game.Rows = size[1];
    const int cells = game.Cols * game.Rows;
    for (int cell = 1; cell < cells; ++cell)
        game.StartCells.push_back(static_cast<unsigned char>(cell));
    game.StartCells.push_back(0);
    std::shuffle(game.StartCells.begin(), game.StartCells.end(), random);
    std::lognormal_distribution<double> spread(0.0, 0.3);
    game.MoveCount = std::max(1, int(cells * cells * 0.25 * spread(random)));
    const double msPerMove = 250.0 * spread(random);
    std::uniform_int_distribution<int> way(0, 3);
    for (int move = 0; move < game.MoveCount; ++move) {
        game.Moves += "LRUD"[way(random)];
        game.MoveTimesMs.push_back(std::uint32_t(move * msPerMove));
    }
    game.TotalMs = game.MoveTimesMs.back() + 1;
    std::uniform_int_distribution<int> percent(0, 99);
    game.Assisted = percent(random) < 5;
    game.Solved = percent(random) >= 5;
    game.Best = cells <= 16 ? game.MoveCount / 2 : -1;
    if (percent(random) < 90)
        game.DealCode = "D" + std::to_string(random());
    return game;
}

bool WriteGames(const QString& folder, int count)
{
    QString error;
    const std::unique_ptr<GamesStore> store = MakeGamesStore(error);
    if (!store || store->Open(folder + QStringLiteral("/games.sqlite"), true).Opening != StoreOpening::Opened) {
        std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
        return false;
    }
    std::mt19937 random(2026);
    for (int n = 0; n < count; ++n)
        if (!store->Add(RandomGame(random, 1797120000000 + std::int64_t(n) * 60000)))
            return false;
    return true;
}

// The window as File > Statistics opens it on a 4 x 4, drawn whole: table, plots and all.
void OpenStatistics(GamesKeeper& keeper, QWidget& owner)
{
    auto* window = new StatisticsWindow(keeper, &owner);
    window->ShowInFront(QSize(4, 4), QStringLiteral("4x4-K7Q2M9AB"));
    const QPixmap frame = window->grab();
    if (frame.isNull())
        std::abort();
    window->close();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    QTemporaryDir temporary;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporary.path();
    QWidget owner;
    QElapsedTimer clock;
    clock.start();
    if (!WriteGames(folder, games))
        return 1;
    std::printf("%d games written in %.0f ms\n", games, double(clock.elapsed()));

    std::vector<double> loads;
    std::vector<double> statistics;
    for (int round = 0; round < rounds; ++round) {
        GamesKeeper keeper;
        QEventLoop loop;
        QObject::connect(&keeper, &GamesKeeper::BookReady, &loop, &QEventLoop::quit);
        clock.restart();
        keeper.Start(folder);
        loop.exec();
        loads.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        OpenStatistics(keeper, owner);
        statistics.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("keeper, Start to book ready (first round loads the module): median %.1f ms, first %.1f ms\n",
        Median(loads), loads.front());
    std::printf("statistics window, opened and drawn: median %.1f ms, first %.1f ms\n", Median(statistics),
        statistics.front());
    std::printf("both: median %.1f ms over %d rounds\n", Median(loads) + Median(statistics), rounds);
    return 0;
}
