// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a process: its command line, even without a display; ended by a signal, it
// writes what it keeps and exits 0; killed, it leaves nothing half-written; nothing a killed run
// left behind, or a pipe where a file of its own should be, stops the next start; and however
// many start at once, or whatever is in the way, one copy runs.
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/ended_process.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// A 3 x 3 game two moves from the goal, with 7 moves made.
const QByteArray KeptGame = QByteArray::fromHex("0303"
                                                "0007"
                                                "010203"
                                                "040506"
                                                "ff0708");

// A scratch home for one run, with the XDG folders inside it.
class Home {
public:
    QString ConfigFile() const { return Folder.filePath("config/tilvane/tilvane.conf"); }
    QString StateFolder() const { return Folder.filePath("state/tilvane"); }
    QString KeptGame() const { return StateFolder() + "/kept-game.puz"; }
    QString CacheFolder() const { return Folder.filePath("cache/tilvane"); }
    QString GamesDatabase() const { return Folder.filePath("data/tilvane/games.sqlite"); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Folder.path());
        env.insert("XDG_CONFIG_HOME", Folder.filePath("config"));
        env.insert("XDG_STATE_HOME", Folder.filePath("state"));
        env.insert("XDG_CACHE_HOME", Folder.filePath("cache"));
        env.insert("XDG_DATA_HOME", Folder.filePath("data"));
        if (Runtime.isEmpty())
            env.remove("XDG_RUNTIME_DIR");
        else
            env.insert("XDG_RUNTIME_DIR", RuntimeFolder());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // The runtime folder as the session makes it: only its user may enter it.
    QString RuntimeFolder() const
    {
        if (!QFileInfo::exists(Runtime)) {
            QDir().mkpath(Runtime);
            QFile::setPermissions(Runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return Runtime;
    }
    QString Socket() const { return RuntimeFolder() + "/tilvane.socket"; }
    // Where the game listens when the runtime folder will not do.
    QString StateSocket() const { return StateFolder() + "/tilvane.socket"; }

    void Write(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList Leftovers() const
    {
        return QDir(StateFolder()).entryList({"kept-game.puz.tmp*"}, QDir::Files | QDir::System);
    }

    QTemporaryDir Folder;
    QString Runtime = Folder.filePath("runtime"); // none when empty
};

// Starts the game and gives it time to end its splash and bring the kept game back.
bool StartGame(QProcess& game, const Home& home, const QStringList& arguments = {})
{
    game.setProcessEnvironment(home.Environment());
    game.start(TILVANE_PROGRAM, arguments);
    if (!game.waitForStarted(10000))
        return false;
    QTest::qWait(3000);
    return game.state() == QProcess::Running;
}

// A socket bound and never listened on, as a copy that crashed leaves its own.
bool LeaveDeadSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound && QFileInfo(path).exists();
}

// Another start while a copy runs, from the given folder: it hands its arguments on and ends with
// status 0, opening no window of its own.
bool StartAgainEndsAtOnce(const Home& home, const QStringList& arguments, const QString& folder = {})
{
    QProcess again;
    again.setProcessEnvironment(home.Environment());
    if (!folder.isEmpty())
        again.setWorkingDirectory(folder);
    again.start(TILVANE_PROGRAM, arguments);
    return again.waitForFinished(10000) && again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0;
}

// The same, with the file named in bytes that need not be UTF-8, as a shell hands them on: a Qt
// string would carry them no further than the one replacement character.
bool StartAgainWithBytesEndsAtOnce(const Home& home, const QByteArray& name, const QString& folder)
{
    QString printable;
    for (const char byte : name)
        printable += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    QProcess again;
    again.setProcessEnvironment(home.Environment());
    again.setWorkingDirectory(folder);
    again.start("/bin/sh", {"-c", QStringLiteral("exec \"$0\" \"$(printf '%1')\"").arg(printable), TILVANE_PROGRAM});
    return again.waitForFinished(10000) && again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0;
}

// Removes the file as the test ends: QTemporaryDir, which names files in Qt strings, cannot when the
// name is not UTF-8.
struct RemovedAtEnd {
    ~RemovedAtEnd() { std::remove(Path.constData()); }
    QByteArray Path;
};

bool WriteAtBytes(const QByteArray& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file)
                         == std::size_t(bytes.size());
    return std::fclose(file) == 0 && written;
}

// Started together, as a double click repeated in haste or a desktop restoring a session would.
std::vector<std::unique_ptr<QProcess>> StartAtOnce(const Home& home, int count)
{
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int n = 0; n < count; ++n) {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->setProcessEnvironment(home.Environment());
        starts.back()->start(TILVANE_PROGRAM, QStringList{});
    }
    return starts;
}

bool EndedHandingOver(const QProcess& start)
{
    return start.state() == QProcess::NotRunning && start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
}

bool IsSocket(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A games database as the version before the controls wrote it, which the program brings up to
// date: eight 3 x 3 games, one of them helped and one left unsolved, and one 4 x 4 game with no
// best and no deal code.
bool WriteGamesDatabase(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool written = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        const QStringList statements = {
            "CREATE TABLE games (id INTEGER PRIMARY KEY, ended_utc_ms INTEGER NOT NULL, cols INTEGER NOT NULL,"
            " rows INTEGER NOT NULL, start_board TEXT NOT NULL, moves TEXT NOT NULL, move_times TEXT NOT NULL,"
            " total_ms INTEGER NOT NULL, move_count INTEGER NOT NULL, best INTEGER, assisted INTEGER NOT NULL,"
            " solved INTEGER NOT NULL, deal_code TEXT)",
            "PRAGMA user_version = 1",
            "INSERT INTO games (ended_utc_ms, cols, rows, start_board, moves, move_times, total_ms, move_count, best,"
            " assisted, solved, deal_code) VALUES"
            " (1797120000000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 10000, 30, 1, 0, 1, 'A-1'),"
            " (1797120001000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 8000, 24, 1, 0, 1, 'say \"hi\", then'),"
            " (1797120002000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 2000, 10, 1, 1, 1, NULL),"
            " (1797120003000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 12000, 40, 1, 0, 1, NULL),"
            " (1797120004000, 3, 3, '1 2 3/4 5 6/7 0 8', 'RL', '0 900', 5000, 22, 1, 0, 0, NULL),"
            " (1797120005000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 9000, 28, 1, 0, 1, NULL),"
            " (1797120006000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 7000, 26, 1, 0, 1, NULL),"
            " (1797120007000, 3, 3, '1 2 3/4 5 6/7 0 8', 'L', '0', 11000, 32, 1, 0, 1, NULL),"
            " (1797120000500, 4, 4, '1 2 3 4/5 6 7 8/9 10 11 12/13 14 0 15', 'UDL', '0 250 1999', 60000, 80,"
            " NULL, 0, 1, NULL)"};
        written = db.open();
        for (const QString& statement : statements)
            written = written && query.exec(statement);
    }
    QSqlDatabase::removeDatabase("fixture");
    return written;
}

// The program run for one answer with no display at all.
bool RunWithoutDisplay(QProcess& game, const Home& home, const QStringList& arguments)
{
    QProcessEnvironment env = home.Environment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    game.setProcessEnvironment(env);
    game.start(TILVANE_PROGRAM, arguments);
    return game.waitForFinished(10000) && game.exitStatus() == QProcess::NormalExit;
}

const char* const FixtureRecords = R"(3 x 3: 7 solved, 1 assisted, 1 abandoned, best 3.71 moves per second
                          time (s)  moves
  best single                7.000     24
  current average of 5       9.333  28.67
  best average of 5          9.000  28.00
  current average of 12          -      -
  best average of 12             -      -
  current average of 50          -      -
  best average of 50             -      -
  current average of 100         -      -
  best average of 100            -      -

4 x 4: 1 solved, 0 assisted, 0 abandoned, best 1.33 moves per second
                          time (s)  moves
  best single               60.000     80
  current average of 5           -      -
  best average of 5              -      -
  current average of 12          -      -
  best average of 12             -      -
  current average of 50          -      -
  best average of 50             -      -
  current average of 100         -      -
  best average of 100            -      -
)";

// Oldest first, whatever the size; quoted only where a field holds a comma or a quote.
const char* const FixtureCsv =
    "ended,columns,rows,start board,moves,move times,total ms,moves count,best,assisted,solved,deal code\r\n"
    "2026-12-13T00:00:00.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,10000,30,1,0,1,A-1\r\n"
    "2026-12-13T00:00:00.500Z,4,4,1 2 3 4/5 6 7 8/9 10 11 12/13 14 0 15,UDL,0 250 1999,60000,80,,0,1,\r\n"
    "2026-12-13T00:00:01.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,8000,24,1,0,1,\"say \"\"hi\"\", then\"\r\n"
    "2026-12-13T00:00:02.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,2000,10,1,1,1,\r\n"
    "2026-12-13T00:00:03.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,12000,40,1,0,1,\r\n"
    "2026-12-13T00:00:04.000Z,3,3,1 2 3/4 5 6/7 0 8,RL,0 900,5000,22,1,0,0,\r\n"
    "2026-12-13T00:00:05.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,9000,28,1,0,1,\r\n"
    "2026-12-13T00:00:06.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,7000,26,1,0,1,\r\n"
    "2026-12-13T00:00:07.000Z,3,3,1 2 3/4 5 6/7 0 8,L,0,11000,32,1,0,1,\r\n";

const char* const CsvHeaderLine =
    "ended,columns,rows,start board,moves,move times,total ms,moves count,best,assisted,solved,deal code\r\n";

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void endsAsExitDoes_data();
    void endsAsExitDoes();
    void startsWithTheBoardOfADealCode();
    void soundsAfterTheStart_data();
    void soundsAfterTheStart();
    void killedLeavesTheKeptGameWhole();
    void leftoversOfKilledRunsAreCleared();
    void aPipeInPlaceOfTheSettingsFile();
    void junkInPlaceOfTheSettingsFile();
    void aSecondStartHandsItsFileToTheFirst();
    void nothingLeftAtTheSocketStopsAStart_data();
    void nothingLeftAtTheSocketStopsAStart();
    void startsAtTheSameMomentLeaveOneCopy();
    void aStoppedCopyKeepsItsPlace();
    void gamesAnsweredWithoutDisplay_data();
    void gamesAnsweredWithoutDisplay();
    void exportToAFileThatCannotBeWritten();
    void reviewWithoutDisplay_data();
    void reviewWithoutDisplay();
};

void ProgramTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: "
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--version"
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "tilvane " TILVANE_VERSION_TEXT << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "tilvane " TILVANE_VERSION_TEXT << "";
    QTest::newRow("an unknown option") << QStringList{"--colour"} << 2 << ""
                                       << "Usage: ";
    QTest::newRow("two files") << QStringList{"a.puz", "b.puz"} << 2 << ""
                               << "Usage: ";
    QTest::newRow("--export-games without its file") << QStringList{"--export-games"} << 2 << ""
                                                     << "Usage: ";
    QTest::newRow("a file whose name starts with a dash")
        << QStringList{"-dash.puz"} << 2 << ""
        << "\nTo open a file whose name starts with a dash: tilvane -- -dash.puz\n";
    QTest::newRow("--help names --deal") << QStringList{"--help"} << 0 << "--deal <code>"
                                         << "";
    QTest::newRow("--deal of a size out of range")
        << QStringList{"--deal", "2x3-00000000"} << 2 << ""
        << "tilvane: A board of 2 \u00D7 3 cannot be dealt: the columns and the rows go from 3 to 10.\nUsage: ";
    QTest::newRow("--deal with a letter of no code") << QStringList{"--deal=4x4-K7Q2M9AU"} << 2 << ""
                                                     << "tilvane: \u201CU\u201D has no place in a deal code";
    QTest::newRow("--deal too short") << QStringList{"--deal", "4x4-K7Q2M9A"} << 2 << ""
                                      << "this one has 7.\nUsage: ";
    QTest::newRow("--deal of no code") << QStringList{"--deal", "4x4"} << 2 << ""
                                       << "tilvane: This is not a deal code.";
    QTest::newRow("--deal without its code") << QStringList{"--deal"} << 2 << ""
                                             << "Usage: ";
    QTest::newRow("--deal and a file") << QStringList{"--deal", "4x4-K7Q2M9AB", "a.puz"} << 2 << ""
                                       << "tilvane: Only one game can be opened.\nUsage: ";
    QTest::newRow("--help names --review") << QStringList{"--help"} << 0 << "--review <file or game>"
                                           << "";
    QTest::newRow("--review without its file") << QStringList{"--review"} << 2 << ""
                                               << "Usage: ";
    QTest::newRow("--review and a file") << QStringList{"--review", "a.puz", "b.puz"} << 2 << ""
                                         << "tilvane: Only one game can be reviewed, and none opened with it.\nUsage: ";
    QTest::newRow("--help names --mute") << QStringList{"--help"} << 0 << "--mute "
                                         << "";
    QTest::newRow("--mute with a value") << QStringList{"--mute=yes"} << 2 << ""
                                         << "Usage: ";
}

// No display at all: the answers come before the application would need one.
void ProgramTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    Home home;
    QProcessEnvironment env = home.Environment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(TILVANE_PROGRAM, arguments);
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QVERIFY2(QString::fromLocal8Bit(game.readAllStandardOutput()).contains(out), qPrintable(out));
    QVERIFY2(QString::fromLocal8Bit(game.readAllStandardError()).contains(err), qPrintable(err));
}

void ProgramTest::endsAsExitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void ProgramTest::endsAsExitDoes()
{
    QFETCH(int, signal);
    Home home;
    home.Write(home.KeptGame(), KeptGame);
    QProcess game;
    QVERIFY(StartGame(game, home));

    ::kill(pid_t(game.processId()), signal);

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(QFile::exists(home.ConfigFile()));
    QCOMPARE(Read(home.KeptGame()).left(KeptGame.size()), KeptGame);
    QCOMPARE(home.Leftovers(), QStringList());
}

// The board of the code replaces the game left in play, and is kept in its turn.
void ProgramTest::startsWithTheBoardOfADealCode()
{
    Home home;
    home.Write(home.KeptGame(), KeptGame);
    QProcess game;
    QVERIFY(StartGame(game, home, {"--deal", "4X4-k7q2m9ab"}));

    ::kill(pid_t(game.processId()), SIGTERM);

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
    const QByteArray dealt = QByteArray::fromHex("04040000"
                                                 "0f0d0109"
                                                 "0e070a04"
                                                 "06080b0c"
                                                 "030502ff");
    QCOMPARE(Read(home.KeptGame()).left(dealt.size()), dealt);
}

void ProgramTest::soundsAfterTheStart_data()
{
    QTest::addColumn<bool>("withItsModules");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("multimediaLoaded");
    QTest::newRow("no sound device") << true << QStringList{"--deal", "4x4-K7Q2M9AB"} << true;
    QTest::newRow("--mute") << true << QStringList{"--mute", "--deal", "4x4-K7Q2M9AB"} << false;
    QTest::newRow("the sounds' module not installed") << false << QStringList{"--deal", "4x4-K7Q2M9AB"} << false;
}

// Once the splash has gone, Qt Multimedia is loaded for the sounds unless the run is muted or the
// module is missing; either way the game goes on with at most one line on the terminal, Qt's word
// that it found no sound device, and Sound stays on for the next start.
void ProgramTest::soundsAfterTheStart()
{
    QFETCH(bool, withItsModules);
    QFETCH(QStringList, arguments);
    QFETCH(bool, multimediaLoaded);
    Home home;
    QTemporaryDir alone;
    const QString program = withItsModules ? QString(TILVANE_PROGRAM) : alone.filePath("tilvane");
    if (!withItsModules)
        QVERIFY(QFile::copy(TILVANE_PROGRAM, program));
    QProcessEnvironment env = home.Environment();
    env.insert("PULSE_SERVER", "unix:" + home.Folder.filePath("no-sound-server"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(program, arguments);
    QVERIFY(game.waitForStarted(10000));
    QTest::qWait(3000);
    const QByteArray maps = Read(QStringLiteral("/proc/%1/maps").arg(game.processId()));

    ::kill(pid_t(game.processId()), SIGTERM);

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(!maps.isEmpty());
    QCOMPARE(maps.contains("libQt6Multimedia"), multimediaLoaded);
    QStringList lines = QString::fromLocal8Bit(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    lines.removeAll("This plugin does not support propagateSizeHints()");
    QVERIFY2(lines.size() <= 1, qPrintable(lines.join('\n')));
    QSettings settings(home.ConfigFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("View/Sound").toString(), QString("true"));
}

void ProgramTest::killedLeavesTheKeptGameWhole()
{
    Home home;
    home.Write(home.KeptGame(), KeptGame);
    QProcess game;
    QVERIFY(StartGame(game, home));

    game.kill();

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(Read(home.KeptGame()).left(KeptGame.size()), KeptGame);
    QCOMPARE(home.Leftovers(), QStringList());
}

// Ten temporaries of the names an earlier version used, and one of a process long gone. In the
// tables' cache, a table of a size the game does not play here, as a writer that has ended left it,
// and one that this test's process could be writing still.
void ProgramTest::leftoversOfKilledRunsAreCleared()
{
    Home home;
    home.Write(home.KeptGame(), KeptGame);
    home.Write(home.KeptGame() + ".tmp", "x");
    for (int n = 1; n <= 9; ++n)
        home.Write(home.KeptGame() + ".tmp" + QString::number(n), "x");
    home.Write(home.KeptGame() + ".tmp-2147483646-0", "x");
    const QString killedTable = home.CacheFolder()
                                + QStringLiteral("/pattern-4x4-1-2-3-4-5-6-7-8.table.tmp-%1-0").arg(EndedProcess());
    const QString tableInTheWriting = home.CacheFolder()
                                      + QStringLiteral("/pattern-4x4-9-10-11-12-13-14-15.table.tmp-%1-0").arg(getpid());
    home.Write(killedTable, "x");
    home.Write(tableInTheWriting, "x");
    QProcess game;
    QVERIFY(StartGame(game, home));

    ::kill(pid_t(game.processId()), SIGTERM);

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(home.Leftovers(), QStringList());
    QCOMPARE(Read(home.KeptGame()).left(KeptGame.size()), KeptGame);
    QVERIFY(!QFileInfo::exists(killedTable));
    QVERIFY(QFileInfo::exists(tableInTheWriting));
}

// A pipe is set aside rather than read, which would wait for a writer for ever.
void ProgramTest::aPipeInPlaceOfTheSettingsFile()
{
    Home home;
    QDir().mkpath(QFileInfo(home.ConfigFile()).absolutePath());
    QCOMPARE(::mkfifo(QFile::encodeName(home.ConfigFile()).constData(), 0600), 0);
    QProcess game;
    QVERIFY(StartGame(game, home));

    ::kill(pid_t(game.processId()), SIGTERM);

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(QFileInfo(home.ConfigFile()).isFile());
    QVERIFY(QFileInfo::exists(home.ConfigFile() + ".damaged"));
}

// Random bytes far larger than any settings file are set aside unread, as read they would be written
// whole again at every change and at the exit; the run goes on from the defaults and writes a
// settings file of its own.
void ProgramTest::junkInPlaceOfTheSettingsFile()
{
    Home home;
    QByteArray junk(4 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(junk.data()), junk.size() / 4);
    home.Write(home.ConfigFile(), junk);
    QProcess game;
    QVERIFY(StartGame(game, home));

    ::kill(pid_t(game.processId()), SIGTERM);

    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(Read(home.ConfigFile() + ".damaged") == junk);
    const QByteArray written = Read(home.ConfigFile());
    QVERIFY2(written.size() < 1024, QByteArray::number(written.size()).constData());
    QVERIFY(written.contains("\nSpeed="));
}

// The second start, in another folder with the file named relative to it, ends at once with
// status 0; the first, still the only copy, opens the file and keeps it as its game in play. So
// does a third, whose file is named in Latin-1, not UTF-8.
void ProgramTest::aSecondStartHandsItsFileToTheFirst()
{
    Home home;
    home.Write(home.Folder.filePath("games/sunday.puz"), KeptGame);
    const QByteArray oneMoveLeft = QByteArray::fromHex("0303"
                                                       "0009"
                                                       "010203"
                                                       "040506"
                                                       "07ff08");
    const QByteArray latin1Name("caf\xe9.puz");
    const RemovedAtEnd removed{QFile::encodeName(home.Folder.filePath("games/")) + latin1Name};
    QVERIFY(WriteAtBytes(removed.Path, oneMoveLeft));
    QProcess first;
    QVERIFY(StartGame(first, home));

    QVERIFY(StartAgainEndsAtOnce(home, {"sunday.puz"}, home.Folder.filePath("games")));

    QVERIFY(QTest::qWaitFor([&] { return Read(home.KeptGame()).left(KeptGame.size()) == KeptGame; }, 10000));

    QVERIFY(StartAgainWithBytesEndsAtOnce(home, latin1Name, home.Folder.filePath("games")));

    QVERIFY(QTest::qWaitFor([&] { return Read(home.KeptGame()).left(oneMoveLeft.size()) == oneMoveLeft; }, 10000));
    QCOMPARE(first.state(), QProcess::Running);
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
}

void ProgramTest::nothingLeftAtTheSocketStopsAStart_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("inTheRuntimeFolder");
    QTest::newRow("a socket of a crashed copy") << "dead socket" << true;
    QTest::newRow("a copy that never answers") << "silent listener" << true;
    QTest::newRow("a plain file") << "file" << true;
    QTest::newRow("a folder at the socket") << "socket folder" << false;
    QTest::newRow("a folder at the lock") << "lock folder" << false;
    QTest::newRow("a runtime folder too deep for a socket") << "deep runtime" << false;
    QTest::newRow("a read-only runtime folder") << "read-only runtime" << false;
    QTest::newRow("no runtime folder") << "no runtime" << false;
}

// Whatever is found where the running copy would listen, the game starts, and takes in the
// starts after it.
void ProgramTest::nothingLeftAtTheSocketStopsAStart()
{
    QFETCH(QString, left);
    Home home;
    QLocalServer silent;
    if (left == "dead socket") {
        QVERIFY(LeaveDeadSocket(home.Socket()));
    } else if (left == "silent listener") {
        QVERIFY(silent.listen(home.Socket()));
    } else if (left == "file") {
        home.Write(home.Socket(), "x");
    } else if (left == "socket folder") {
        QVERIFY(QDir().mkpath(home.Socket()));
    } else if (left == "lock folder") {
        QVERIFY(QDir().mkpath(home.RuntimeFolder() + "/tilvane.lock"));
    } else if (left == "deep runtime") {
        home.Runtime = home.Folder.filePath(QString(110, 'r'));
    } else if (left == "read-only runtime") {
        if (::geteuid() == 0)
            QSKIP("root writes in a read-only folder");
        QFile::setPermissions(home.RuntimeFolder(), QFile::ReadOwner | QFile::ExeOwner);
    } else {
        home.Runtime.clear();
    }
    QProcess first;
    QVERIFY(StartGame(first, home));

    QVERIFY(StartAgainEndsAtOnce(home, {}));
    QCOMPARE(first.state(), QProcess::Running);
    QFETCH(bool, inTheRuntimeFolder);
    QVERIFY(IsSocket(inTheRuntimeFolder ? home.Socket() : home.StateSocket()));
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
}

// No copy running, twenty start: one runs, the others hand over to it and end with status 0.
void ProgramTest::startsAtTheSameMomentLeaveOneCopy()
{
    Home home;
    const auto starts = StartAtOnce(home, 20);

    const auto handedOver = [&] {
        return std::count_if(starts.begin(), starts.end(), [](const auto& start) { return EndedHandingOver(*start); });
    };
    QVERIFY(QTest::qWaitFor([&] { return handedOver() == 19; }, 30000));
    QTest::qWait(500);
    QCOMPARE(handedOver(), 19);
    const auto running = std::find_if(starts.begin(), starts.end(),
        [](const auto& start) { return start->state() == QProcess::Running; });
    QVERIFY(running != starts.end());
    ::kill(pid_t((*running)->processId()), SIGTERM);
    QVERIFY((*running)->waitForFinished(10000));
    QCOMPARE((*running)->exitStatus(), QProcess::NormalExit);
    QCOMPARE((*running)->exitCode(), 0);
}

// A copy that answers nothing for a while, stopped here, is still the one: a later start waits for
// it rather than run beside it, and hands over once it goes on. The copy removes its own socket
// as it ends, and the next start finds no other copy in its way.
void ProgramTest::aStoppedCopyKeepsItsPlace()
{
    Home home;
    QProcess first;
    QVERIFY(StartGame(first, home));
    ::kill(pid_t(first.processId()), SIGSTOP);
    QProcess later;
    later.setProcessEnvironment(home.Environment());
    later.start(TILVANE_PROGRAM, QStringList{});

    QTest::qWait(2000);
    QCOMPARE(later.state(), QProcess::Running);
    ::kill(pid_t(first.processId()), SIGCONT);
    QVERIFY(later.waitForFinished(5000));
    QVERIFY(EndedHandingOver(later));
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(home.Socket()));

    QProcess next;
    QVERIFY(StartGame(next, home));
    QVERIFY(StartAgainEndsAtOnce(home, {}));
    QCOMPARE(next.state(), QProcess::Running);
    ::kill(pid_t(next.processId()), SIGTERM);
    QVERIFY(next.waitForFinished(10000));
}

void ProgramTest::gamesAnsweredWithoutDisplay_data()
{
    QTest::addColumn<bool>("fixture");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("--records") << true << QStringList{"--records"} << QByteArray(FixtureRecords) << QByteArray();
    QTest::newRow("--records, no games yet")
        << false << QStringList{"--records"} << QByteArray("No games yet.\n") << QByteArray();
    QTest::newRow("--export-games") << true << QStringList{"--export-games", "games.csv"} << QByteArray()
                                    << QByteArray(FixtureCsv);
    QTest::newRow("--export-games, no games yet")
        << false << QStringList{"--export-games", "games.csv"} << QByteArray() << QByteArray(CsvHeaderLine);
}

// Answered from the database alone, which a missing one does not bring into being.
void ProgramTest::gamesAnsweredWithoutDisplay()
{
    QFETCH(bool, fixture);
    QFETCH(QStringList, arguments);
    Home home;
    if (fixture)
        QVERIFY(WriteGamesDatabase(home.GamesDatabase()));
    QProcess game;
    game.setWorkingDirectory(home.Folder.path());

    QVERIFY(RunWithoutDisplay(game, home, arguments));

    QCOMPARE(game.exitCode(), 0);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, csv);
    QCOMPARE(game.readAllStandardOutput(), out);
    QCOMPARE(game.readAllStandardError(), QByteArray());
    if (!csv.isEmpty())
        QCOMPARE(Read(home.Folder.filePath("games.csv")), csv);
    QCOMPARE(QFileInfo::exists(home.GamesDatabase()), fixture);
}

void ProgramTest::exportToAFileThatCannotBeWritten()
{
    Home home;
    QVERIFY(WriteGamesDatabase(home.GamesDatabase()));
    QProcess game;

    QVERIFY(RunWithoutDisplay(game, home, {"--export-games", home.Folder.filePath("no-such-folder/games.csv")}));

    QCOMPARE(game.exitCode(), 2);
    QVERIFY(game.readAllStandardError().contains("cannot write"));
}

// Saved games with their history, from the 3 x 3 start two moves from the goal "1 2 3 / 4 5 6 /
// 0 7 8": D U L, a needless move, its undoing and one of the two the goal needs, with the last L
// taken back before the save; and D U L L, played to the goal.
const QByteArray StoppedShortGame = QByteArray::fromHex(
    "0303000301020304050607ff085456485302010203040506ff07080000ffff0003000144554c4c00000000000001f4000003e8"
    "000005dc000005dc01de410fb9");
const QByteArray FinishedGame = QByteArray::fromHex(
    "030300040102030405060708ff5456485302010203040506ff07080000ffff0004000044554c4c00000000000001f4000003e8"
    "000005dc000007d0019264c11f");
// The same moves on 5 x 4 from the goal with the blank two cells left.
const QByteArray LargeGame = QByteArray::fromHex(
    "050400040102030405060708090a0b0c0d0e0f10111213ff54564853020102030405060708090a0b0c0d0e0f1011ff12130000ff"
    "ff0004000044554c4c00000000000001f4000003e8000005dc000007d001d318a0ba");
// Tiles 1 and 2 swapped: whatever the moves, it never reaches the goal.
const QByteArray UnsolvableGame = QByteArray::fromHex(
    "0303000102010304050607ff085456485302020103040506ff07080000ffff000100004c00000000000001f401cebe7d5c");

const char* const StoppedShortReview = R"(Review of a 3 x 3 game of 3 moves
 move  way  fewest left
start                2
    1   D            3  *  better L
    2   U            2
    3   L            1
3 moves, and 1 more at the fewest to finish; the fewest possible was 2; 1 slip cost 2 moves (each slip costs 2: one move away from the goal and one back).
)";

const char* const FinishedReview = R"(Review of a 3 x 3 game of 4 moves
 move  way  fewest left
start                2
    1   D            3  *  better L
    2   U            2
    3   L            1
    4   L            0
4 moves; the fewest possible was 2; 1 slip cost 2 moves (each slip costs 2: one move away from the goal and one back).
)";

const char* const LargeReview = R"(Review of a 5 x 4 game of 4 moves
 move  way  lower bound
start                2
    1   D            3
    2   U            2
    3   L            1
    4   L            0
4 moves; the fewest possible was at least 2; no slips are claimed: on a board of more than 16 cells only a lower bound of the moves left is known.
)";

void ProgramTest::reviewWithoutDisplay_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QString>("argument");
    QTest::newRow("stopped a move short, what redo could make left out")
        << true << StoppedShortGame << 0 << QByteArray(StoppedShortReview) << QByteArray() << "pattern-3x3-*"
        << "game.puz";
    QTest::newRow("played to the goal") << true << FinishedGame << 0 << QByteArray(FinishedReview) << QByteArray()
                                        << "pattern-3x3-*"
                                        << "game.puz";
    QTest::newRow("a board of more than 16 cells")
        << true << LargeGame << 0 << QByteArray(LargeReview) << QByteArray() << ""
        << "game.puz";
    QTest::newRow("no history") << true << KeptGame << 0 << QByteArray("game.puz has no history of moves to review.\n")
                                << QByteArray() << ""
                                << "game.puz";
    QTest::newRow("a start that cannot be solved")
        << true << UnsolvableGame << 2 << QByteArray()
        << QByteArray("tilvane: game.puz cannot be reviewed: its start cannot be solved.\n") << ""
        << "game.puz";
    QTest::newRow("an empty file") << true << QByteArray() << 2 << QByteArray()
                                   << QByteArray("tilvane: game.puz cannot be read: the file is empty.\n") << ""
                                   << "game.puz";
    QTest::newRow("no such file") << false << QByteArray() << 2 << QByteArray()
                                  << QByteArray("tilvane: game.puz cannot be read: there is no file of that name.\n")
                                  << ""
                                  << "game.puz";
    // The same game written as a line, where no file has that name; and a line with a fault.
    QTest::newRow("a game as a line") << false << QByteArray() << 0 << QByteArray(FinishedReview) << QByteArray()
                                      << "pattern-3x3-*"
                                      << "1 2 3/4 5 6/0 7 8 D U L L";
    QTest::newRow("a line that does not read")
        << false << QByteArray() << 2 << QByteArray()
        << QByteArray("tilvane: this game cannot be reviewed: \u201CX\u201D at character 21 is no move: the moves are "
                      "the letters L, R, U and D, with a count when one repeats, such as R3.\n")
        << ""
        << "1 2 3/4 5 6/0 7 8 D X";
}

// The review printed with no display at all, its tables kept in the cache folder for the next run.
void ProgramTest::reviewWithoutDisplay()
{
    QFETCH(bool, written);
    QFETCH(QByteArray, file);
    Home home;
    if (written)
        home.Write(home.Folder.filePath("game.puz"), file);
    QProcess game;
    game.setWorkingDirectory(home.Folder.path());

    QFETCH(QString, argument);
    QVERIFY(RunWithoutDisplay(game, home, {"--review", argument}));

    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(QString, tables);
    QCOMPARE(game.exitCode(), status);
    QCOMPARE(game.readAllStandardOutput(), out);
    QCOMPARE(game.readAllStandardError(), err);
    const QStringList kept = QDir(home.CacheFolder()).entryList({"pattern-*"}, QDir::Files);
    if (tables.isEmpty())
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(' ')));
    else
        QVERIFY2(!QDir(home.CacheFolder()).entryList({tables}, QDir::Files).isEmpty(), qPrintable(tables));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
