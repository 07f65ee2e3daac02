// SPDX-License-Identifier: GPL-3.0-or-later
// GamesKeeper, the games database's side of the window: a thread of its own loads the database's
// module, opens it and writes every finished game, and a record book in memory, the summary of
// every game by size, answers the statistics and the win box at once without a disk in sight.
#pragma once

#include <QObject>
#include <QString>

#include "ui/records/finished_game.h"
#include "ui/records/records.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QThread;

enum class RecordSpan { Session, AllTime };

class GamesKeeper : public QObject {
    Q_OBJECT

public:
    explicit GamesKeeper(QObject* parent = nullptr);
    // Finish()es with its default bound.
    ~GamesKeeper() override;

    // Opens $folder/games.sqlite on the keeper's thread and reads the book from it; called once
    // the window has drawn itself, since the module takes the start's time otherwise.
    void Start(const QString& folder);
    // Into the book at once and to the database in turn. Returns the all-time records the game
    // set for its size; none while the book is still being read, when any would be a guess.
    std::vector<NewRecord> Add(const FinishedGame& game);
    bool HasBook() const { return Loaded; }
    // The games since the program started, or every game kept.
    SizeRecords Records(int cols, int rows, RecordSpan span) const;
    // The sizes with a game in the book, by columns then rows.
    std::vector<std::pair<int, int>> Sizes() const;
    // The size's last `count` games, oldest first, for the plots.
    std::vector<GameSummary> LastGames(int cols, int rows, std::size_t count = 100) const;
    // The game of that size that ended at that time, with its moves, read from the database after
    // every game handed over before, and given to `take` on this thread unless `receiver` has gone
    // by then: nothing when the database has no such game or is not open.
    void FetchGame(int cols, int rows, std::int64_t endedUtcMs, QObject* receiver,
        std::function<void(std::optional<FinishedGame>)> take);
    // Every kept game as CSV in `path`, after the games handed over before it; Exported says how.
    void ExportCsv(const QString& path);
    // Waits, at most `bound`, for every game handed over to be written, then ends the thread.
    // False when the bound ran out first.
    bool Finish(std::chrono::milliseconds bound = std::chrono::seconds(3));

signals:
    // For the player, once a run for each kind of trouble.
    void Notice(const QString& text);
    // The book holds every kept game.
    void BookReady();
    void Exported(bool written, const QString& error);

private:
    struct SizeBook {
        int Cols = 0;
        int Rows = 0;
        std::vector<GameSummary> Games; // oldest first
        std::size_t SessionCount = 0;   // the last of them, played since the program started
    };
    enum class Trouble { NoModule, MovedAside, Newer, NotAFile, Unwritable, NotWritten };
    struct Opened;

    void Hand(const FinishedGame& game);
    void TakeBook(const Opened& opened);
    void Say(Trouble trouble, const QString& text);
    void SayHowItOpened(const Opened& opened);
    const SizeBook* BookOf(int cols, int rows) const;
    SizeBook& BookFor(int cols, int rows);

    QThread* Thread = nullptr;
    QObject* Worker = nullptr; // lives on the thread, holding the store
    bool Started = false;
    bool Loaded = false;
    std::vector<FinishedGame> WaitingForStart;
    std::vector<SizeBook> Book;
    std::set<Trouble> Said;
};
