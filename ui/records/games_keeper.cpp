// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/games_keeper.h"

#include "ui/records/games_module.h"
#include "ui/records/games_store.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// The store, made and used on the keeper's thread only, as Qt's SQL connections must be.
class StoreHolder : public QObject {
public:
    // Store is null when MakeGamesStore failed, which ExportCsv checks before using it.
    std::unique_ptr<GamesStore> Store;
    // Open is true only when the database opened or was moved aside and begun again. Hand and
    // FetchGame test it, so nothing is written or read otherwise.
    bool Open = false;
};

GameSummary SummaryOf(const FinishedGame& game)
{
    return {game.EndedUtcMs, game.TotalMs, game.MoveCount, game.Assisted, game.Solved};
}

} // namespace

// The opening's results, built on the keeper's thread and carried back to the owner's thread for
// TakeBook.
struct GamesKeeper::Opened {
    StoreOutcome Outcome;
    QString Path;
    QString ModuleError; // set when there is no store at all
    std::vector<SizeSummaries> Sizes;
};

GamesKeeper::GamesKeeper(QObject* parent) : QObject(parent) {}

GamesKeeper::~GamesKeeper()
{
    // Finish is called with its default bound, so destruction waits at most that long for the
    // writes still queued.
    Finish();
}

void GamesKeeper::Start(const QString& folder)
{
    // Only the first call starts the thread; later calls return at once.
    if (std::exchange(Started, true))
        return;
    Thread = new QThread;
    Thread->setObjectName(QStringLiteral("games keeper"));
    auto* holder = new StoreHolder;
    holder->moveToThread(Thread);
    Worker = holder;
    Thread->start(QThread::LowPriority);
    const QString path = folder + QStringLiteral("/games.sqlite");
    // The store is made and opened on the keeper's thread. The results are then posted back to
    // this object, so TakeBook runs on the owner's thread.
    QMetaObject::invokeMethod(holder, [this, holder, path] {
        Opened opened;
        opened.Path = path;
        holder->Store = MakeGamesStore(opened.ModuleError);
        if (holder->Store) {
            opened.Outcome = holder->Store->Open(path, true);
            holder->Open = opened.Outcome.Opening == StoreOpening::Opened
                           || opened.Outcome.Opening == StoreOpening::MovedAside;
            opened.Sizes = holder->Store->Summaries();
        }
        QMetaObject::invokeMethod(this, [this, opened = std::move(opened)] { TakeBook(opened); });
    });
    // These games are queued after the opening, so they are written once the store is open. Games
    // added before Start were held in WaitingForStart.
    for (const FinishedGame& game : std::exchange(WaitingForStart, {}))
        Hand(game);
}

std::vector<NewRecord> GamesKeeper::Add(const FinishedGame& game)
{
    SizeBook& book = BookFor(game.Cols, game.Rows);
    // Until the database has been read, the book holds only this run's games, so no records are
    // reported; Add returns an empty list.
    const SizeRecords before = Loaded ? RecordsOf(book.Games) : SizeRecords();
    book.Games.push_back(SummaryOf(game));
    ++book.SessionCount;
    if (Started)
        Hand(game);
    else
        WaitingForStart.push_back(game);
    // Records come from comparing the size's figures before and after this game.
    return Loaded ? NewRecords(before, RecordsOf(book.Games)) : std::vector<NewRecord>();
}

SizeRecords GamesKeeper::Records(int cols, int rows, RecordSpan span) const
{
    const SizeBook* book = BookOf(cols, rows);
    if (book == nullptr)
        return RecordsOf({});
    const std::span<const GameSummary> games(book->Games);
    // Loaded games go in front of this run's, so the session is the newest SessionCount entries:
    // with 10 games and SessionCount 3, the last 3.
    return RecordsOf(span == RecordSpan::AllTime ? games : games.last(book->SessionCount));
}

std::vector<std::pair<int, int>> GamesKeeper::Sizes() const
{
    std::vector<std::pair<int, int>> sizes;
    for (const SizeBook& book : Book)
        sizes.emplace_back(book.Cols, book.Rows);
    return sizes;
}

std::vector<GameSummary> GamesKeeper::LastGames(int cols, int rows, std::size_t count) const
{
    const SizeBook* book = BookOf(cols, rows);
    if (book == nullptr)
        return {};
    // A count larger than the book is clamped: with 5 games and a count of 12, first is 0 and all
    // 5 are returned.
    const std::size_t first = book->Games.size() - std::min(count, book->Games.size());
    return {book->Games.begin() + std::ptrdiff_t(first), book->Games.end()};
}

void GamesKeeper::FetchGame(int cols, int rows, std::int64_t endedUtcMs, QObject* receiver,
    std::function<void(std::optional<FinishedGame>)> take)
{
    // give always answers on the keeper's owner thread, and calls take only while receiver still
    // exists, which the QPointer checks.
    const auto give = [this, receiver = QPointer(receiver), take = std::move(take)](std::optional<FinishedGame> game) {
        QMetaObject::invokeMethod(this, [receiver, take, game = std::move(game)] {
            if (receiver)
                take(game);
        });
    };
    if (Worker == nullptr) {
        // Without a worker the answer is still posted through give, so take never runs within this
        // call.
        give(std::nullopt);
        return;
    }
    auto* holder = static_cast<StoreHolder*>(Worker);
    QMetaObject::invokeMethod(holder, [holder, cols, rows, endedUtcMs, give] {
        std::optional<FinishedGame> found;
        // Every game of the size is scanned, and with more than one matching end time the last one
        // wins.
        if (holder->Open)
            for (FinishedGame& game : holder->Store->Games(cols, rows))
                if (game.EndedUtcMs == endedUtcMs)
                    found = std::move(game);
        give(std::move(found));
    });
}

void GamesKeeper::ExportCsv(const QString& path)
{
    if (Worker == nullptr) {
        // Without a worker, Exported is emitted at once, within this call.
        emit Exported(false, tr("The games database is not open."));
        return;
    }
    auto* holder = static_cast<StoreHolder*>(Worker);
    QMetaObject::invokeMethod(holder, [this, holder, path] {
        QString error;
        const bool written = holder->Store && holder->Store->ExportCsv(path, error);
        // A missing store gives the same message as no worker; otherwise the store's own error
        // text is passed on.
        if (!holder->Store)
            error = tr("The games database is not open.");
        QMetaObject::invokeMethod(this, [this, written, error] { emit Exported(written, error); });
    });
}

bool GamesKeeper::Finish(std::chrono::milliseconds bound)
{
    if (Thread == nullptr)
        return true;
    // Queued behind every game handed over, so that it ends the thread only once they are written.
    auto* holder = static_cast<StoreHolder*>(Worker);
    // The store is destroyed on its own thread before that thread quits.
    QMetaObject::invokeMethod(holder, [holder] {
        holder->Store.reset();
        QThread::currentThread()->quit();
    });
    if (!Thread->wait(QDeadlineTimer(bound))) {
        // A thread still running cannot be destroyed; the process is ending, and takes it along.
        Thread = nullptr;
        Worker = nullptr;
        return false;
    }
    // The thread has finished, so its holder can be deleted from here, before the thread object
    // itself.
    delete std::exchange(Worker, nullptr);
    delete std::exchange(Thread, nullptr);
    return true;
}

void GamesKeeper::Hand(const FinishedGame& game)
{
    auto* holder = static_cast<StoreHolder*>(Worker);
    // The game is copied into the queued call. It is written only when the store is open, and a
    // failed write is reported back on the owner's thread.
    QMetaObject::invokeMethod(holder, [this, holder, game] {
        if (holder->Open && !holder->Store->Add(game))
            QMetaObject::invokeMethod(this, [this] {
                Say(Trouble::NotWritten, tr("A finished game could not be written to your games database."));
            });
    });
}

// The games handed over so far are this run's, and were not yet in the database when it was read.
void GamesKeeper::TakeBook(const Opened& opened)
{
    for (const SizeSummaries& size : opened.Sizes) {
        SizeBook& book = BookFor(size.Cols, size.Rows);
        // The stored games go in front of each book, ahead of those this run added before the
        // database was read.
        book.Games.insert(book.Games.begin(), size.Games.begin(), size.Games.end());
    }
    SayHowItOpened(opened);
    // Loaded is set only after the books are merged, so from now on Add reports new records
    // against the complete history.
    Loaded = true;
    emit BookReady();
}

void GamesKeeper::SayHowItOpened(const Opened& opened)
{
    const QString folder = QFileInfo(opened.Path).path();
    // A missing module overrides any other outcome, since no store was ever opened.
    if (!opened.ModuleError.isEmpty()) {
        Say(Trouble::NoModule, tr("Your games cannot be kept: the games database cannot be loaded."));
        return;
    }
    switch (opened.Outcome.Opening) {
    case StoreOpening::Opened:
    case StoreOpening::Missing:
        break;
    case StoreOpening::MovedAside:
        Say(Trouble::MovedAside, tr("Your games database was damaged. It was kept as %1, and a new one was started.")
                                     .arg(QFileInfo(opened.Outcome.MovedTo).fileName()));
        break;
    case StoreOpening::Newer:
        Say(Trouble::Newer, tr("Your games database is from a newer Tilvane and was left as it is: this run's games "
                               "are not kept."));
        break;
    case StoreOpening::NotAFile:
        Say(Trouble::NotAFile, tr("Your games cannot be kept: %1 is not a file.").arg(opened.Path));
        break;
    case StoreOpening::Unwritable:
        // The message names the folder that holds the database, not the file itself.
        Say(Trouble::Unwritable, tr("Your games cannot be kept: %1 cannot be written.").arg(folder));
        break;
    }
}

void GamesKeeper::Say(Trouble trouble, const QString& text)
{
    // Each kind of trouble emits Notice at most once for the life of the keeper.
    if (Said.insert(trouble).second)
        emit Notice(text);
}

const GamesKeeper::SizeBook* GamesKeeper::BookOf(int cols, int rows) const
{
    // A linear search finds the size without adding it; BookFor adds a size when it is missing.
    const auto found = std::find_if(Book.begin(), Book.end(),
        [cols, rows](const SizeBook& book) { return book.Cols == cols && book.Rows == rows; });
    return found == Book.end() ? nullptr : &*found;
}

GamesKeeper::SizeBook& GamesKeeper::BookFor(int cols, int rows)
{
    // Book is kept sorted by columns and then rows, so lower_bound either finds the size or gives
    // the place to insert it.
    const auto place = std::lower_bound(Book.begin(), Book.end(), std::pair(cols, rows),
        [](const SizeBook& book, const std::pair<int, int>& size) { return std::pair(book.Cols, book.Rows) < size; });
    if (place != Book.end() && place->Cols == cols && place->Rows == rows)
        return *place;
    // A new size starts with no games and a session count of 0.
    return *Book.insert(place, SizeBook{cols, rows, {}, 0});
}
