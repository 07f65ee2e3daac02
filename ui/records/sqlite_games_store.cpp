// SPDX-License-Identifier: GPL-3.0-or-later
// The games database in SQLite, built as the tilvane-games module: the only code that links Qt's
// SQL, loaded by the program when it first needs its records.
#include "ui/records/games_store.h"
#include "ui/records/games_text.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The layout this build writes; a database of a later one is left alone.
constexpr int SchemaVersion = 2;

// The start pays nothing for the cells' order on disk: a size's games are read in the order they
// ended, from one index that holds every column the records read.
const char* const CreateTable[] = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " ended_utc_ms INTEGER NOT NULL,"
    " cols INTEGER NOT NULL,"
    " rows INTEGER NOT NULL,"
    " start_board TEXT NOT NULL,"
    " moves TEXT NOT NULL,"
    " move_times TEXT NOT NULL,"
    " total_ms INTEGER NOT NULL,"
    " move_count INTEGER NOT NULL,"
    " best INTEGER,"
    " assisted INTEGER NOT NULL CHECK (assisted IN (0, 1)),"
    " solved INTEGER NOT NULL CHECK (solved IN (0, 1)),"
    " deal_code TEXT,"
    " controls INTEGER NOT NULL DEFAULT 0 CHECK (controls BETWEEN 0 AND 7))",
    "CREATE INDEX games_by_size ON games"
    " (cols, rows, ended_utc_ms, id, total_ms, move_count, assisted, solved)",
};

// Before it had a version, the table had no deal codes, and -1 stood for an unknown best.
const char* const MigrateFrom0[] = {
    "ALTER TABLE games RENAME TO games_version_0",
    CreateTable[0],
    CreateTable[1],
    "INSERT INTO games (ended_utc_ms, cols, rows, start_board, moves, move_times, total_ms, move_count, best,"
    " assisted, solved)"
    " SELECT ended_utc_ms, cols, rows, start_board, moves, move_times, total_ms, move_count,"
    " CASE WHEN best < 0 THEN NULL ELSE best END, assisted, solved FROM games_version_0 ORDER BY rowid",
    "DROP TABLE games_version_0",
};

// Version 1 kept no controls: its games were all played one step a click, with the tile's arrows,
// which is 0. The column comes last, as CreateTable has it, so both layouts read alike.
const char* const MigrateFrom1[] = {
    "ALTER TABLE games ADD COLUMN controls INTEGER NOT NULL DEFAULT 0 CHECK (controls BETWEEN 0 AND 7)",
};

// SQLite's own codes for a file that is no database, or one whose pages are broken.
bool SaysDamaged(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

struct FileCheck {
    bool Exists = false;
    bool Regular = false;
    bool LooksLikeDatabase = true;
    int SystemError = 0;
};

// Looked at before SQLite opens it, which would wait for ever on a pipe: the name itself must be a
// regular file (no link is followed), opened without waiting and checked on what was opened.
FileCheck CheckFile(const QString& path)
{
    FileCheck check;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        check.SystemError = errno == ENOENT ? 0 : errno;
        check.Exists = errno != ENOENT;
        return check;
    }
    check.Exists = true;
    if (!S_ISREG(status.st_mode))
        return check;
    const int file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        check.SystemError = errno;
        return check;
    }
    check.Regular = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    static const char header[] = "SQLite format 3";
    char start[sizeof header] = {};
    const ssize_t read = ::read(file, start, sizeof start);
    ::close(file);
    // An empty file is a database not yet written; anything else must start as one does.
    check.LooksLikeDatabase = read == 0
                              || (read == ssize_t(sizeof start) && std::memcmp(start, header, sizeof header) == 0);
    return check;
}

QString AsideName(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(path, stamp).arg(n);
    return aside;
}

class SqliteGamesStore final : public GamesStore {
public:
    SqliteGamesStore() : Connection(QStringLiteral("tilvane-games-%1").arg(NextConnection++)) {}
    ~SqliteGamesStore() override { Close(); }

    StoreOutcome Open(const QString& path, bool create) override
    {
        Close();
        StoreOutcome outcome = OpenChecked(path, create);
        if (outcome.Opening != StoreOpening::MovedAside)
            return outcome;
        // Started afresh in the damaged one's place; should that fail too, say the worse.
        StoreOutcome fresh = OpenChecked(path, create);
        if (fresh.Opening == StoreOpening::Opened || fresh.Opening == StoreOpening::Missing)
            return outcome;
        return fresh;
    }

    bool Add(const FinishedGame& game) override
    {
        if (!Database.isOpen())
            return false;
        QSqlQuery insert(Database);
        insert.prepare(QStringLiteral(
            "INSERT INTO games (ended_utc_ms, cols, rows, start_board, moves, move_times, total_ms, move_count,"
            " best, assisted, solved, deal_code, controls) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(qint64(game.EndedUtcMs));
        insert.addBindValue(game.Cols);
        insert.addBindValue(game.Rows);
        insert.addBindValue(BoardText(game));
        insert.addBindValue(QString::fromStdString(game.Moves));
        insert.addBindValue(MoveTimesText(game.MoveTimesMs));
        insert.addBindValue(qint64(game.TotalMs));
        insert.addBindValue(game.MoveCount);
        insert.addBindValue(game.Best < 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(game.Best));
        insert.addBindValue(game.Assisted ? 1 : 0);
        insert.addBindValue(game.Solved ? 1 : 0);
        insert.addBindValue(game.DealCode.empty() ? QVariant(QMetaType::fromType<QString>())
                                                  : QVariant(QString::fromStdString(game.DealCode)));
        insert.addBindValue(int(game.Controls));
        return insert.exec();
    }

    std::vector<SizeSummaries> Summaries() override
    {
        std::vector<SizeSummaries> sizes;
        QSqlQuery query(Database);
        query.setForwardOnly(true);
        if (!Database.isOpen()
            || !query.exec(QStringLiteral("SELECT cols, rows, ended_utc_ms, total_ms, move_count, assisted, solved"
                                          " FROM games ORDER BY cols, rows, ended_utc_ms, id")))
            return sizes;
        while (query.next()) {
            const int cols = query.value(0).toInt();
            const int rows = query.value(1).toInt();
            if (sizes.empty() || sizes.back().Cols != cols || sizes.back().Rows != rows)
                sizes.push_back({cols, rows, {}});
            sizes.back().Games.push_back({query.value(2).toLongLong(), query.value(3).toUInt(), query.value(4).toInt(),
                query.value(5).toInt() != 0, query.value(6).toInt() != 0});
        }
        return sizes;
    }

    std::vector<FinishedGame> Games(int cols, int rows) override
    {
        std::vector<FinishedGame> games;
        ForEachGame(cols, rows, [&games](FinishedGame game) {
            games.push_back(std::move(game));
            return true;
        });
        return games;
    }

    bool ExportCsv(const QString& path, QString& error) override
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return false;
        }
        file.write(CsvHeader());
        const bool read = ForEachGame(0, 0,
            [&file](const FinishedGame& game) { return file.write(CsvLine(game)) >= 0; });
        if (!read) {
            error = file.error() != QFileDevice::NoError ? file.errorString() : Database.lastError().text();
            file.cancelWriting();
            return false;
        }
        if (!file.commit()) {
            error = file.errorString();
            return false;
        }
        return true;
    }

private:
    StoreOutcome OpenChecked(const QString& path, bool create)
    {
        const FileCheck check = CheckFile(path);
        if (!check.Exists && !create)
            return {StoreOpening::Missing, {}, {}};
        if (check.SystemError != 0)
            return {StoreOpening::Unwritable, {}, QString::fromLocal8Bit(std::strerror(check.SystemError))};
        if (check.Exists && !check.Regular)
            return {StoreOpening::NotAFile, {}, {}};
        if (!check.LooksLikeDatabase)
            return MoveAside(path);
        if (!check.Exists && !QDir().mkpath(QFileInfo(path).absolutePath()))
            return {StoreOpening::Unwritable, {}, QStringLiteral("cannot make the folder")};
        int version = 0;
        if (check.Exists) {
            // Looked at through a connection that only reads, which never writes a journal back
            // nor removes one: a damaged file goes aside with its journal as they were, and a
            // later version's is left exactly as it is.
            if (!Connect(path, true))
                return Failed(Database.lastError(), path);
            if (const std::optional<StoreOutcome> refused = Inspect(path, version))
                return *refused;
            Close();
        }
        if (!Connect(path, false))
            return Failed(Database.lastError(), path);
        if (!Run("PRAGMA journal_mode=WAL") || !Upgrade(version))
            return Failed(LastError.isValid() ? LastError : Database.lastError(), path);
        Run("PRAGMA synchronous=NORMAL");
        return {StoreOpening::Opened, {}, {}};
    }

    bool Connect(const QString& path, bool readOnly)
    {
        Database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        Database.setDatabaseName(path);
        // A copy of the game exporting while another writes waits its turn rather than fail.
        Database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000")
                                   + (readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        return Database.open();
    }

    // None when the database may be opened for writing, at `version`.
    std::optional<StoreOutcome> Inspect(const QString& path, int& version)
    {
        const std::optional<int> read = ReadVersion();
        if (!read)
            return Failed(LastError, path);
        if (*read > SchemaVersion) {
            Close();
            return StoreOutcome{StoreOpening::Newer, {}, {}};
        }
        const std::optional<bool> whole = PassesQuickCheck();
        if (!whole)
            return Failed(LastError, path);
        if (!*whole)
            return MoveAside(path);
        version = *read;
        return std::nullopt;
    }

    // Each reading's query ends before the connection may be closed; its error stays behind in
    // the database's lastError() for the caller.
    std::optional<int> ReadVersion()
    {
        QSqlQuery query(Database);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            LastError = query.lastError();
            return std::nullopt;
        }
        return query.value(0).toInt();
    }

    std::optional<bool> PassesQuickCheck()
    {
        QSqlQuery query(Database);
        if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
            LastError = query.lastError();
            return std::nullopt;
        }
        return query.value(0).toString() == QLatin1String("ok");
    }

    bool Run(const char* statement)
    {
        QSqlQuery query(Database);
        if (query.exec(QString::fromLatin1(statement)))
            return true;
        LastError = query.lastError();
        return false;
    }

    // A fresh database gets the table; an older one is brought up to date in one transaction, so
    // that a failure leaves it as it was.
    bool Upgrade(int version)
    {
        if (version == SchemaVersion)
            return true;
        const bool hasGames = Database.tables().contains(QStringLiteral("games"));
        if (!Database.transaction())
            return false;
        const auto runAll = [this](const auto& statements) {
            return std::all_of(std::begin(statements), std::end(statements), [this](const char* s) { return Run(s); });
        };
        const QByteArray setVersion = QByteArray("PRAGMA user_version = ") + QByteArray::number(SchemaVersion);
        if (BringUpToDate(version, hasGames, runAll) && Run(setVersion.constData()) && Database.commit())
            return true;
        Database.rollback();
        return false;
    }

    // A database with no table yet gets today's; version 0 is rebuilt in today's layout, which
    // version 1 gains a column to reach.
    template <typename RunAll>
    static bool BringUpToDate(int version, bool hasGames, const RunAll& runAll)
    {
        if (!hasGames)
            return runAll(CreateTable);
        if (version == 0)
            return runAll(MigrateFrom0);
        return runAll(MigrateFrom1);
    }

    StoreOutcome Failed(QSqlError error, const QString& path)
    {
        Close();
        LastError = QSqlError();
        if (SaysDamaged(error))
            return MoveAside(path);
        return {StoreOpening::Unwritable, {}, error.text()};
    }

    // The damaged file and its journal keep their contents under a name beside it: never deleted.
    StoreOutcome MoveAside(const QString& path)
    {
        Close();
        const QString aside = AsideName(path);
        if (!QFile::rename(path, aside))
            return {StoreOpening::Unwritable, {}, QStringLiteral("cannot rename the damaged database")};
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            if (QFileInfo(path + QLatin1String(suffix)).isFile())
                QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
        return {StoreOpening::MovedAside, aside, {}};
    }

    void Close()
    {
        if (!Database.isValid())
            return;
        Database.close();
        Database = QSqlDatabase();
        QSqlDatabase::removeDatabase(Connection);
    }

    // Calls `take` with each game, oldest first, while it returns true; false when the reading
    // failed or `take` did.
    template <typename Take>
    bool ForEachGame(int cols, int rows, Take take)
    {
        if (!Database.isOpen())
            return true;
        QSqlQuery query(Database);
        query.setForwardOnly(true);
        const bool oneSize = cols > 0 && rows > 0;
        query.prepare(QStringLiteral("SELECT ended_utc_ms, cols, rows, start_board, moves, move_times, total_ms,"
                                     " move_count, best, assisted, solved, deal_code, controls FROM games %1"
                                     " ORDER BY ended_utc_ms, id")
                          .arg(oneSize ? QStringLiteral("WHERE cols = ? AND rows = ?") : QString()));
        if (oneSize) {
            query.addBindValue(cols);
            query.addBindValue(rows);
        }
        if (!query.exec())
            return false;
        while (query.next())
            if (!take(GameAt(query)))
                return false;
        return query.lastError().type() == QSqlError::NoError;
    }

    static FinishedGame GameAt(const QSqlQuery& query)
    {
        FinishedGame game;
        game.EndedUtcMs = query.value(0).toLongLong();
        game.Cols = query.value(1).toInt();
        game.Rows = query.value(2).toInt();
        game.StartCells = BoardCells(query.value(3).toString());
        game.Moves = query.value(4).toString().toStdString();
        game.MoveTimesMs = MoveTimes(query.value(5).toString());
        game.TotalMs = query.value(6).toUInt();
        game.MoveCount = query.value(7).toInt();
        game.Best = query.value(8).isNull() ? -1 : query.value(8).toInt();
        game.Assisted = query.value(9).toInt() != 0;
        game.Solved = query.value(10).toInt() != 0;
        game.DealCode = query.value(11).toString().toStdString();
        game.Controls = std::uint8_t(query.value(12).toUInt());
        return game;
    }

    static inline std::atomic<int> NextConnection = 0;
    const QString Connection;
    QSqlDatabase Database;
    QSqlError LastError;
};

} // namespace

extern "C" Q_DECL_EXPORT GamesStore* tilvane_make_games_store()
{
    return new SqliteGamesStore;
}
