// SPDX-License-Identifier: GPL-3.0-or-later
// The games database through the module the program loads: every field kept, an older layout
// brought up to date, a damaged file moved aside and never lost, a later version's left alone,
// what is no file refused without waiting; and the keeper's book, across runs.
#include "ui/play/move_controls.h"
#include "ui/records/games_keeper.h"
#include "ui/records/games_module.h"
#include "ui/records/games_store.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A 3x3 game solved in its one move with every optional field set: a known best of 1, a deal code
// holding a comma and double quotes, and two of the three control flags on.
FinishedGame SolvedGame()
{
    FinishedGame game;
    game.EndedUtcMs = 1797120000123;
    game.Cols = 3;
    game.Rows = 3;
    game.StartCells = {1, 2, 3, 4, 5, 6, 7, 0, 8};
    game.Moves = "L";
    game.MoveTimesMs = {0};
    game.TotalMs = 0;
    game.MoveCount = 1;
    game.Best = 1;
    game.DealCode = "3x3-Q7,\"x\"";
    game.Controls = ControlBits({true, false, true});
    return game;
}

// Unknown best, no deal code, helped, left unsolved: every field the other way.
FinishedGame AbandonedGame()
{
    FinishedGame game;
    game.EndedUtcMs = 1797120060000;
    game.Cols = 4;
    game.Rows = 3;
    game.StartCells = {5, 1, 2, 3, 0, 6, 7, 4, 9, 10, 11, 8};
    game.Moves = "RUULD";
    // The last time, 4294967295, is the largest 32-bit unsigned value, so reading it back shows
    // the store keeps the full unsigned range and does not wrap it to a negative number.
    game.MoveTimesMs = {0, 310, 705, 1500, 4294967295u};
    game.TotalMs = 4294967295u;
    game.MoveCount = 5;
    game.Best = -1;
    game.Assisted = true;
    game.Solved = false;
    return game;
}

// Copies SolvedGame and replaces only the size, total time and end time, so the games a test
// builds differ just where the records and their order by end time look.
FinishedGame TimedGame(int cols, int rows, std::uint32_t ms, std::int64_t ended)
{
    FinishedGame game = SolvedGame();
    game.Cols = cols;
    game.Rows = rows;
    game.TotalMs = ms;
    game.EndedUtcMs = ended;
    return game;
}

// On a mismatch QCOMPARE returns only from this helper, so the calling test goes on running but is
// still marked failed.
void CompareGames(const FinishedGame& read, const FinishedGame& written)
{
    QCOMPARE(read.EndedUtcMs, written.EndedUtcMs);
    QCOMPARE(read.Cols, written.Cols);
    QCOMPARE(read.Rows, written.Rows);
    QCOMPARE(read.StartCells, written.StartCells);
    QCOMPARE(read.Moves, written.Moves);
    QCOMPARE(read.MoveTimesMs, written.MoveTimesMs);
    QCOMPARE(read.TotalMs, written.TotalMs);
    QCOMPARE(read.MoveCount, written.MoveCount);
    QCOMPARE(read.Best, written.Best);
    QCOMPARE(read.Assisted, written.Assisted);
    QCOMPARE(read.Solved, written.Solved);
    QCOMPARE(read.DealCode, written.DealCode);
    QCOMPARE(read.Controls, written.Controls);
}

// Returns null when the module cannot be loaded, after printing its error, so a test that goes on
// without checking fails on the null store.
std::unique_ptr<GamesStore> NewStore()
{
    QString error;
    std::unique_ptr<GamesStore> store = MakeGamesStore(error);
    if (!store)
        qWarning("%s", qPrintable(error));
    return store;
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// SQL run on a connection of the test's own, as another program would write the file.
void RunSql(const QString& path, const QStringList& statements)
{
    {
        // The connection lives in its own block so that it and the query are gone before
        // removeDatabase; Qt warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// Yields a null QVariant when the file won't open, the statement fails or no row comes back, so
// toInt() then reads 0 and toString() an empty string.
QVariant SqlValue(const QString& path, const QString& statement)
{
    QVariant value;
    {
        // A connection named apart from RunSql's, reading the file as an outside program would
        // rather than through the store.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return value;
}

QStringList Aside(const QDir& folder)
{
    // QDir::System is included so that pipes and other special files named like a moved-aside file
    // are listed too; entries come sorted by name.
    return folder.entryList({QStringLiteral("games.sqlite.damaged-*")}, QDir::Files | QDir::System, QDir::Name);
}

// Opens on a thread of its own: a test that would otherwise wait for ever on a pipe fails instead.
StoreOutcome OpenWithin(GamesStore& store, const QString& path, bool create, bool& answered)
{
    // The lambda holds the store and path by reference, which holds because get() below waits for
    // it to return before either goes away.
    auto opening = std::async(std::launch::async, [&store, &path, create] { return store.Open(path, create); });
    answered = opening.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!answered) {
        // Let a waiting open go, so that the test ends.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Blocks until Open has returned, whether it answered in time or was let go above.
    return opening.get();
}

bool WaitForBook(GamesKeeper& keeper)
{
    // The spy is made before HasBook is asked, so a BookReady emitted in between is still caught;
    // the wait is up to ten seconds.
    QSignalSpy ready(&keeper, &GamesKeeper::BookReady);
    return keeper.HasBook() || ready.wait(10000);
}

} // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows its namesake
// runs once each.
class GamesStoreTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryField();
    void bringsAnOlderLayoutUpToDate();
    void bringsVersionOneUpToDate();
    void movesADamagedFileAside_data();
    void movesADamagedFileAside();
    void leavesALaterVersionAlone();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void saysSoOfAFolderItCannotWrite();
    void keeperBooksGamesAcrossRuns();
    void keeperSaysOnceWhatWentWrong();
};

void GamesStoreTest::keepsEveryField()
{
    QTemporaryDir home;
    // The data and tilvane folders don't exist yet, so opening with create has to make them.
    const QString path = home.filePath(QStringLiteral("data/tilvane/games.sqlite"));
    {
        // The block closes the first store before a second one reopens the same file without
        // create.
        const std::unique_ptr<GamesStore> store = NewStore();
        QVERIFY(store);
        QCOMPARE(store->Open(path, true).Opening, StoreOpening::Opened);
        QVERIFY(store->Add(AbandonedGame()));
        QVERIFY(store->Add(SolvedGame()));
    }
    const std::unique_ptr<GamesStore> store = NewStore();
    QCOMPARE(store->Open(path, false).Opening, StoreOpening::Opened);
    const std::vector<FinishedGame> games = store->Games();
    QCOMPARE(games.size(), std::size_t(2));
    CompareGames(games[0], SolvedGame()); // the earlier to end comes first
    CompareGames(games[1], AbandonedGame());
    // Filtered to the 4x3 size only the abandoned game is left.
    QCOMPARE(store->Games(4, 3).size(), std::size_t(1));
    // One summary for each size, 3x3 first, so sizes[1] is the 4x3 game's.
    const std::vector<SizeSummaries> sizes = store->Summaries();
    QCOMPARE(sizes.size(), std::size_t(2));
    QCOMPARE(std::pair(sizes[0].Cols, sizes[0].Rows), std::pair(3, 3));
    QCOMPARE(sizes[1].Games.at(0).TotalMs, AbandonedGame().TotalMs);
    QVERIFY(sizes[1].Games.at(0).Assisted && !sizes[1].Games.at(0).Solved);
    // Write-ahead journaling and layout version 2, the version the later tests upgrade to.
    QCOMPARE(SqlValue(path, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(SqlValue(path, QStringLiteral("PRAGMA user_version")).toInt(), 2);
}

// The layout before there was a version: no deal codes, and -1 for an unknown best.
void GamesStoreTest::bringsAnOlderLayoutUpToDate()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("games.sqlite"));
    // The old layout keeps boards as rows split by '/' with numbers split by spaces, and move
    // times as numbers split by spaces.
    RunSql(path,
        {QStringLiteral("CREATE TABLE games (ended_utc_ms INTEGER, cols INTEGER, rows INTEGER, start_board TEXT,"
                        " moves TEXT, move_times TEXT, total_ms INTEGER, move_count INTEGER, best INTEGER,"
                        " assisted INTEGER, solved INTEGER)"),
            QStringLiteral("INSERT INTO games VALUES (1797120000123, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 0, "
                           "1, 1, 0, 1)"),
            QStringLiteral("INSERT INTO games VALUES (1797120060000, 4, 3, '5 1 2 3/0 6 7 4/9 10 11 8', "
                           "'RUULD', '0 310 705 1500 4294967295', 4294967295, 5, -1, 1, 0)")});
    const std::unique_ptr<GamesStore> store = NewStore();
    QCOMPARE(store->Open(path, true).Opening, StoreOpening::Opened);
    const std::vector<FinishedGame> games = store->Games();
    QCOMPARE(games.size(), std::size_t(2));
    FinishedGame solved = SolvedGame();
    // The old layout had neither column, so its games read back with an empty deal code and no
    // control bits.
    solved.DealCode.clear();
    solved.Controls = 0;
    CompareGames(games[0], solved);
    CompareGames(games[1], AbandonedGame());
    QVERIFY(store->Add(SolvedGame()));
    // Both 3x3 rows end at the same moment; the test expects the one just added, with its deal
    // code, to come last.
    QCOMPARE(store->Games(3, 3).back().DealCode, SolvedGame().DealCode);
    QCOMPARE(SqlValue(path, QStringLiteral("PRAGMA user_version")).toInt(), 2);
}

// Version 1, as the build before the controls wrote it: its games stay, every field as it was,
// each read as played one step a click with the tile's arrows; new games keep their controls.
void GamesStoreTest::bringsVersionOneUpToDate()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("games.sqlite"));
    RunSql(path,
        {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, ended_utc_ms INTEGER NOT NULL,"
                        " cols INTEGER NOT NULL, rows INTEGER NOT NULL, start_board TEXT NOT NULL,"
                        " moves TEXT NOT NULL, move_times TEXT NOT NULL, total_ms INTEGER NOT NULL,"
                        " move_count INTEGER NOT NULL, best INTEGER,"
                        " assisted INTEGER NOT NULL CHECK (assisted IN (0, 1)),"
                        " solved INTEGER NOT NULL CHECK (solved IN (0, 1)), deal_code TEXT)"),
            QStringLiteral("CREATE INDEX games_by_size ON games"
                           " (cols, rows, ended_utc_ms, id, total_ms, move_count, assisted, solved)"),
            QStringLiteral("INSERT INTO games (ended_utc_ms, cols, rows, start_board, moves, move_times, total_ms,"
                           " move_count, best, assisted, solved, deal_code) VALUES"
                           " (1797120000123, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 0, 1, 1, 0, 1, '3x3-Q7,\"x\"'),"
                           " (1797120060000, 4, 3, '5 1 2 3/0 6 7 4/9 10 11 8', 'RUULD',"
                           " '0 310 705 1500 4294967295', 4294967295, 5, NULL, 1, 0, NULL)"),
            QStringLiteral("PRAGMA user_version = 1")});
    const std::unique_ptr<GamesStore> store = NewStore();

    QCOMPARE(store->Open(path, false).Opening, StoreOpening::Opened);

    std::vector<FinishedGame> games = store->Games();
    QCOMPARE(games.size(), std::size_t(2));
    FinishedGame solved = SolvedGame();
    // The upgraded rows read with controls 0; the NULL best and NULL deal code read as -1 and
    // empty, as AbandonedGame holds them.
    solved.Controls = 0;
    CompareGames(games[0], solved);
    CompareGames(games[1], AbandonedGame());
    QCOMPARE(store->Summaries().size(), std::size_t(2));
    FinishedGame later = SolvedGame();
    // Two minutes after the first game, so it sorts after it in the 3x3 list.
    later.EndedUtcMs += 120000;
    later.Controls = ControlBits({false, true, false});
    QVERIFY(store->Add(later));
    games = store->Games(3, 3);
    QCOMPARE(games.size(), std::size_t(2));
    CompareGames(games[1], later);
    QCOMPARE(SqlValue(path, QStringLiteral("PRAGMA user_version")).toInt(), 2);
    // Both upgraded rows hold 0 in the new controls column and the added game does not.
    QCOMPARE(SqlValue(path, QStringLiteral("SELECT count(*) FROM games WHERE controls = 0")).toInt(), 2);
}

void GamesStoreTest::movesADamagedFileAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The bytes follow a fixed formula, so every run writes the same damaged file: byte 0 is 13,
    // byte 1 is (7919 + 13) % 251 = 151.
    QByteArray noise(8192, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("noise") << noise;
    QTest::newRow("a line of text") << QByteArray("games\n");
    // The 16 bytes take in the string's closing NUL, giving the header a real SQLite database
    // starts with.
    QTest::newRow("a database's header, then junk") << QByteArray("SQLite format 3", 16) + noise;
}

void GamesStoreTest::movesADamagedFileAside()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("games.sqlite"));
    Write(path, bytes);
    // A journal beside the damaged file, which has to move along with it.
    Write(path + QStringLiteral("-wal"), "its journal");
    const std::unique_ptr<GamesStore> store = NewStore();

    const StoreOutcome outcome = store->Open(path, true);

    QCOMPARE(outcome.Opening, StoreOpening::MovedAside);
    const QString aside = QFileInfo(outcome.MovedTo).fileName();
    // The moved file keeps the database's name with damaged- and eight digits, a dash and six
    // digits added.
    QVERIFY2(QRegularExpression(QStringLiteral("^games\\.sqlite\\.damaged-\\d{8}-\\d{6}$")).match(aside).hasMatch(),
        qPrintable(aside));
    QCOMPARE(QFileInfo(outcome.MovedTo).path(), home.path());
    // The file and its journal, side by side.
    QCOMPARE(Read(outcome.MovedTo), bytes);
    QCOMPARE(Read(outcome.MovedTo + QStringLiteral("-wal")), QByteArray("its journal"));
    // After the move the store works on a new, empty file, so it holds only this game.
    QVERIFY(store->Add(SolvedGame()));
    QCOMPARE(store->Games().size(), std::size_t(1));
}

void GamesStoreTest::leavesALaterVersionAlone()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("games.sqlite"));
    // One later than this build's.
    RunSql(path, {QStringLiteral("CREATE TABLE games (x)"), QStringLiteral("PRAGMA user_version = 3")});
    const QByteArray before = Read(path);
    // Snapshots of the file's bytes and of the folder's file list, to show the refusal changed and
    // added nothing, not even a journal.
    const QStringList files = QDir(home.path()).entryList(QDir::Files);
    const std::unique_ptr<GamesStore> store = NewStore();

    QCOMPARE(store->Open(path, true).Opening, StoreOpening::Newer);

    // A store left on a newer file refuses to add and reports no summaries.
    QVERIFY(!store->Add(SolvedGame()));
    QVERIFY(store->Summaries().empty());
    QCOMPARE(Read(path), before);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files), files);
}

void GamesStoreTest::refusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a database") << "link";
}

void GamesStoreTest::refusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("games.sqlite"));
    const QByteArray name = QFile::encodeName(path);
    // Reading a pipe waits for a writer, which is why the open below goes through OpenWithin.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else {
        const std::unique_ptr<GamesStore> elsewhere = NewStore();
        // A real database made by another store, for the link to point at.
        QCOMPARE(elsewhere->Open(home.filePath(QStringLiteral("real.sqlite")), true).Opening, StoreOpening::Opened);
        QVERIFY(QFile::link(home.filePath(QStringLiteral("real.sqlite")), path));
    }
    struct stat before {};
    // lstat does not follow links, so the mode and inode compared after are those of the pipe,
    // folder or link itself.
    QCOMPARE(::lstat(name.constData(), &before), 0);
    const std::unique_ptr<GamesStore> store = NewStore();

    bool answered = false;
    const StoreOutcome outcome = OpenWithin(*store, path, true, answered);

    QVERIFY2(answered, "the opening waited");
    QCOMPARE(outcome.Opening, StoreOpening::NotAFile);
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // Something that is not a file is refused and left where it is, never moved aside as damaged.
    QVERIFY(Aside(QDir(home.path())).isEmpty());
    QVERIFY(!store->Add(SolvedGame()));
}

void GamesStoreTest::saysSoOfAFolderItCannotWrite()
{
    // Root is not held back by permission bits, so the folder below would not stop it.
    if (::geteuid() == 0)
        QSKIP("root writes in a read-only folder");
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("tilvane"));
    QVERIFY(QDir().mkpath(folder));
    // Read and search only: nothing can be created inside.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const std::unique_ptr<GamesStore> store = NewStore();

    QCOMPARE(store->Open(folder + QStringLiteral("/games.sqlite"), true).Opening, StoreOpening::Unwritable);

    QVERIFY(!store->Add(SolvedGame()));
    // Gives the write permission back so QTemporaryDir can delete the folder when the test ends.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A game added before the start is kept too; the second run's book holds the first run's games,
// none of them this session's, and a game that beats them says so.
void GamesStoreTest::keeperBooksGamesAcrossRuns()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("tilvane"));
    {
        GamesKeeper keeper;
        // Added before Start and ending first, at 1, so it is the oldest 4x4 game.
        keeper.Add(TimedGame(4, 4, 9000, 1));
        keeper.Start(folder);
        for (int n = 0; n < 5; ++n)
            keeper.Add(TimedGame(4, 4, 8000 + n, 2 + n));
        keeper.Add(AbandonedGame());
        QVERIFY(WaitForBook(keeper));
        // The early 9000 ms game and the five that follow; the 4x3 game is no 4x4 win.
        QCOMPARE(keeper.Records(4, 4, RecordSpan::Session).Solved, 6);
        // The block's end closes the first run before the second starts on the same folder.
        QVERIFY(keeper.Finish());
    }
    GamesKeeper keeper;
    keeper.Start(folder);
    QVERIFY(WaitForBook(keeper));
    QCOMPARE(keeper.Sizes(), (std::vector<std::pair<int, int>>{{4, 3}, {4, 4}}));
    const SizeRecords all = keeper.Records(4, 4, RecordSpan::AllTime);
    QCOMPARE(all.Solved, 6);
    // The lowest of 9000 and 8000 to 8004.
    QCOMPARE(all.BestMs, std::optional<std::uint32_t>(8000));
    QVERIFY(all.Averages[0].BestMs);
    QCOMPARE(*all.Averages[0].BestMs, 8002.0); // 8001 8002 8003 of 8000 … 8004
    QCOMPARE(keeper.Records(4, 4, RecordSpan::Session).Solved, 0);
    // The last of the two newest 4x4 games is the one that ended at 6, 8004 ms.
    QCOMPARE(keeper.LastGames(4, 4, 2).back().TotalMs, 8004u);

    // 7000 ms is under the best 8000, so a best-time record is reported first.
    const std::vector<NewRecord> set = keeper.Add(TimedGame(4, 4, 7000, 10));

    QVERIFY(!set.empty());
    QCOMPARE(set[0].Kind, RecordKind::BestTime);
    QCOMPARE(set[0].Value, 7000.0);
    QCOMPARE(keeper.Records(4, 4, RecordSpan::Session).Solved, 1);
    // The spy is made before ExportCsv so an early Exported is not missed; its first argument
    // tells whether the export worked.
    QSignalSpy exported(&keeper, &GamesKeeper::Exported);
    keeper.ExportCsv(home.filePath(QStringLiteral("games.csv")));
    QVERIFY(exported.wait(10000));
    QCOMPARE(exported[0][0].toBool(), true);
    // The header and eight games: the one added last is written before the export.
    QCOMPARE(Read(home.filePath(QStringLiteral("games.csv"))).count("\r\n"), 9);
}

void GamesStoreTest::keeperSaysOnceWhatWentWrong()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("tilvane"));
    QVERIFY(QDir().mkpath(folder));
    // A file that is no database, which Start has to move aside.
    Write(folder + QStringLiteral("/games.sqlite"), "not a database");
    GamesKeeper keeper;
    QSignalSpy notices(&keeper, &GamesKeeper::Notice);

    keeper.Start(folder);

    QVERIFY(WaitForBook(keeper));
    // One notice naming the moved-aside file.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0][0].toString().contains(QStringLiteral("games.sqlite.damaged-")),
        qPrintable(notices[0][0].toString()));
    keeper.Add(SolvedGame());
    QVERIFY(keeper.Finish());
    // Adding a game and finishing raise no second notice.
    QCOMPARE(notices.size(), 1);
    const std::unique_ptr<GamesStore> store = NewStore();
    QCOMPARE(store->Open(folder + QStringLiteral("/games.sqlite"), false).Opening, StoreOpening::Opened);
    // The new file holds only the game added after the damaged one was moved aside.
    QCOMPARE(store->Games().size(), std::size_t(1));
}

// Builds main with a QCoreApplication and no GUI; the moc include follows because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(GamesStoreTest)
#include "games_store_test.moc"
