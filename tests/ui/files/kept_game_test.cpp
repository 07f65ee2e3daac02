// SPDX-License-Identifier: GPL-3.0-or-later
// The game left in play: kept at the exit, back when the next run's splash goes; nothing kept
// after a finished game; a damaged kept file set aside.
#include "tests/ui/key_presses.h"
#include "tests/ui/remembering_run.h"

#include "core/save_file.h"
#include "tests/support/recording_view.h"
#include "ui/files/session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("absent");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A 4 x 3 game after 300 moves, two moves from the goal: the 7 and then the 8 slide left.
const QByteArray KeptFourByThree("\x04\x03\x01\x2c\x01\x02\x03\x04\x05\x06\xff\x07\x09\x0a\x0b\x08", 16);
const QString KeptFourByThreeBoard = "1 2 3 4 / 5 6 0 7 / 9 10 11 8";

// What the player sees of the game: board, size, Moves, and the controls that play it.
QString GameShown(WindowHarness& h)
{
    if (h.g().NumCols == 0)
        return QStringLiteral("no board; hint %1").arg(Probe(h.form).StartHint->isVisible() ? "shown" : "hidden");
    return QStringLiteral("%1 X %2: %3; Moves %4; %5 tiles; AUTO %6; moves %7; Save %8; hint %9")
        .arg(h.g().NumCols)
        .arg(h.g().NumRows)
        .arg(QString::fromStdString(BoardText(h.g())))
        .arg(Probe(h.form).MoveCountField->text())
        .arg(VisibleTiles(h.form))
        .arg(ButtonState(Probe(h.form).AutoButton), MoveButtonsState(h.form),
            Probe(h.form).SaveItem->isEnabled() ? "on" : "off",
            Probe(h.form).StartHint->isVisible() ? "shown" : "hidden");
}

// The ways a run ends.
const QHash<QString, std::function<void(WindowHarness&)>>& Exits()
{
    static const QHash<QString, std::function<void(WindowHarness&)>> exits{
        {"e&Xit", [](WindowHarness& h) { Probe(h.form).ExitItem->trigger(); }},
        {"Ctrl+X",
            [](WindowHarness& h) {
                h.form.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&h.form));
                QTest::keyClick(h.form.windowHandle(), Qt::Key_X, Qt::ControlModifier);
            }},
        {"close box", [](WindowHarness& h) { h.form.close(); }},
        // What the application's aboutToQuit and the session manager's commitDataRequest call.
        {"end of the program", [](WindowHarness& h) { h.form.RememberAtExit(); }},
        {"end of the session", [](WindowHarness& h) { h.form.RememberForNextStart(); }},
    };
    return exits;
}

// The games a run may leave, from a window whose splash has gone.
const QHash<QString, std::function<void(WindowHarness&)>>& Games()
{
    static const QHash<QString, std::function<void(WindowHarness&)>> games{
        {"none", [](WindowHarness&) {}},
        {"4 x 3 after four moves",
            [](WindowHarness& h) {
                h.Show(4, 3, "1 2 3 4 / 5 0 6 7 / 9 10 11 8", 298);
                Probe(h.form).LeftButton->click();
                Probe(h.form).UpButton->click();
                Probe(h.form).DownButton->click();
                Probe(h.form).LeftButton->click();
            }},
        {"5 X 5 dealt", [](WindowHarness& h) { Probe(h.form).SizeItems[2]->trigger(); }},
        {"auto-play running",
            [](WindowHarness& h) {
                Probe(h.form).SizeItems[1]->trigger();
                Probe(h.form).AutoButton->click();
                for (int tick = 0; tick < 5; ++tick)
                    Probe(h.form).OnAutoPlayTick();
            }},
        {"solved by hand",
            [](WindowHarness& h) {
                h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
                Probe(h.form).LeftButton->click();
            }},
        {"solved by auto-play",
            [](WindowHarness& h) {
                h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
                Probe(h.form).AutoButton->click();
                h.TickUntilSolved(500);
            }},
        {"solved, then 3 X 3 dealt",
            [](WindowHarness& h) {
                h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
                Probe(h.form).LeftButton->click();
                Probe(h.form).SizeItems[0]->trigger();
            }},
        {"kept game played to the end",
            [](WindowHarness& h) {
                Probe(h.form).LeftButton->click();
                Probe(h.form).UpButton->click();
            }},
    };
    return games;
}

} // namespace

class KeptGameTest : public QObject {
    Q_OBJECT

private slots:
    void carriesOn_data();
    void carriesOn();
    void finishedKeepsNothing_data();
    void finishedKeepsNothing();
    void damagedSetAside_data();
    void damagedSetAside();
    void quitDuringTheSplashKeepsTheKeptGame();
    void boardDealtDuringTheSplashWins();
    void keptAsItIsPlayed();
    void anExitWithNothingNewWritesNothing();
    void aGameThatCannotBeKeptIsToldOnce();
    void keptWhileTheBoardKeepsMoving_data();
    void keptWhileTheBoardKeepsMoving();
};

void KeptGameTest::carriesOn_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("exit");
    for (const char* exit : {"e&Xit", "Ctrl+X", "close box", "end of the program", "end of the session"})
        QTest::addRow("4 x 3 after four moves, %s", exit) << "4 x 3 after four moves" << exit;
    QTest::newRow("5 X 5 dealt, e&Xit") << "5 X 5 dealt"
                                        << "e&Xit";
    QTest::newRow("auto-play running, e&Xit") << "auto-play running"
                                              << "e&Xit";
    QTest::newRow("solved, then 3 X 3 dealt, close box") << "solved, then 3 X 3 dealt"
                                                         << "close box";
}

// The next run's splash goes, and the game is back as Open would bring it: auto-play off, ready to play.
void KeptGameTest::carriesOn()
{
    QFETCH(QString, game);
    QFETCH(QString, exit);
    MemoryPlace place;
    QString left;
    {
        RememberingRun first(place);
        first.EndSplash();
        Games()[game](first.h);
        left = QString::fromStdString(BoardText(first.h.g()));
        QVERIFY(!BoardMatchesGoal(first.h.g()));
        const std::int16_t moves = first.h.g().MoveCount;
        Exits()[exit](first.h);
        QVERIFY(QFile::exists(place.KeptGamePath()));
        QCOMPARE(QDir(place.KeptGameFolder()).entryList(QDir::Files), QStringList{"kept-game.puz"});
        left = QStringLiteral("%1 X %2: %3; Moves %4")
                   .arg(first.h.g().NumCols)
                   .arg(first.h.g().NumRows)
                   .arg(left)
                   .arg(moves);
    }

    RememberingRun second(place);
    QCOMPARE(GameShown(second.h), QString("no board; hint hidden"));
    second.EndSplash();

    const int cells = second.h.g().NumCols * second.h.g().NumRows;
    QCOMPARE(GameShown(second.h),
        left + QStringLiteral("; %1 tiles; AUTO enabled AUTO; moves enabled; Save on; hint hidden").arg(cells - 1));
    QVERIFY(second.h.g().ManualMode);
    QVERIFY(!Probe(second.h.form).AutoPlayTimer.isActive());
    QVERIFY(second.h.boxes.empty());
}

void KeptGameTest::finishedKeepsNothing_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("exit");
    QTest::newRow("solved by hand, e&Xit") << "solved by hand"
                                           << "e&Xit";
    QTest::newRow("solved by auto-play, close box") << "solved by auto-play"
                                                    << "close box";
    QTest::newRow("kept game played to the end, Ctrl+X") << "kept game played to the end"
                                                         << "Ctrl+X";
    QTest::newRow("kept game played to the end, end of the session") << "kept game played to the end"
                                                                     << "end of the session";
}

// An earlier kept game goes too, and the next run starts with the hint.
void KeptGameTest::finishedKeepsNothing()
{
    QFETCH(QString, game);
    QFETCH(QString, exit);
    MemoryPlace place;
    WriteFile(place.KeptGamePath(), KeptFourByThree);
    {
        RememberingRun first(place);
        first.EndSplash();
        QCOMPARE(QString::fromStdString(BoardText(first.h.g())), KeptFourByThreeBoard);
        Games()[game](first.h);
        QVERIFY(first.h.g().Solved);
        Exits()[exit](first.h);
        QCOMPARE(QDir(place.KeptGameFolder()).entryList(QDir::Files), QStringList());
    }

    RememberingRun second(place);
    second.EndSplash();

    QCOMPARE(GameShown(second.h), QString("no board; hint shown"));
}

void KeptGameTest::damagedSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("alreadyAside");
    QTest::addColumn<QString>("asideAs");
    const QStringList none;
    QTest::newRow("empty") << QByteArray() << none << "kept-game.puz.damaged";
    QTest::newRow("header out of range") << QByteArray("\x00\x03\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\xff", 13)
                                         << none << "kept-game.puz.damaged";
    QTest::newRow("high byte 200") << QByteArray("\x03\x03\xc8\x00\x01\x02\x03\x04\x05\x06\x07\x08\xff", 13) << none
                                   << "kept-game.puz.damaged";
    QTest::newRow("a tile twice") << QByteArray("\x03\x03\x00\x00\x01\x02\x03\x04\x05\x06\x07\x07\xff", 13) << none
                                  << "kept-game.puz.damaged";
    QTest::newRow("cut short") << KeptFourByThree.left(10) << none << "kept-game.puz.damaged";
    QTest::newRow("an earlier one already aside")
        << KeptFourByThree.left(10) << QStringList{"kept-game.puz.damaged"} << "kept-game.puz.damaged2";
}

// Renamed, not deleted, and without a word; the start goes on as if nothing had been kept.
void KeptGameTest::damagedSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, alreadyAside);
    QFETCH(QString, asideAs);
    MemoryPlace place;
    for (const QString& name : alreadyAside)
        WriteFile(place.KeptGameFolder() + "/" + name, "earlier");
    WriteFile(place.KeptGamePath(), bytes);
    RememberingRun run(place);

    run.EndSplash();

    QVERIFY(run.h.boxes.empty());
    QCOMPARE(GameShown(run.h), QString("no board; hint shown"));
    QVERIFY(!QFile::exists(place.KeptGamePath()));
    QCOMPARE(ReadFile(place.KeptGameFolder() + "/" + asideAs), bytes);
    for (const QString& name : alreadyAside)
        QCOMPARE(ReadFile(place.KeptGameFolder() + "/" + name), QByteArray("earlier"));
}

// The kept game was never offered, so it waits for a run that offers it.
void KeptGameTest::quitDuringTheSplashKeepsTheKeptGame()
{
    MemoryPlace place;
    WriteFile(place.KeptGamePath(), KeptFourByThree);
    {
        RememberingRun first(place);
        first.h.form.Splash().OnSplashTick();
        Probe(first.h.form).ExitItem->trigger();
    }
    QCOMPARE(ReadFile(place.KeptGamePath()), KeptFourByThree);

    RememberingRun second(place);
    second.EndSplash();

    QCOMPARE(QString::fromStdString(BoardText(second.h.g())), KeptFourByThreeBoard);
    QCOMPARE(Probe(second.h.form).MoveCountField->text(), QString("300"));
}

// A board the player deals before the splash goes is the player's choice; it is what the exit keeps.
void KeptGameTest::boardDealtDuringTheSplashWins()
{
    MemoryPlace place;
    WriteFile(place.KeptGamePath(), KeptFourByThree);
    RememberingRun run(place);
    Probe(run.h.form).SizeItems[2]->trigger();
    const std::string dealt = BoardText(run.h.g());

    run.EndSplash();

    QCOMPARE(BoardText(run.h.g()), dealt);
    QVERIFY(!Probe(run.h.form).StartHint->isVisible());
    Probe(run.h.form).ExitItem->trigger();
    QCOMPARE(ReadFile(place.KeptGamePath()).left(2), QByteArray("\x05\x05", 2));
}

// Within a second of a move the game is kept, with its history, while the window stays open: a
// run killed then loses at most that second. The write waits, so a burst of moves is one write.
void KeptGameTest::keptAsItIsPlayed()
{
    MemoryPlace place;
    RememberingRun run(place);
    run.EndSplash();
    Probe(run.h.form).SizeItems[0]->trigger();
    Probe(run.h.form).LeftButton->click();
    Probe(run.h.form).UpButton->click();
    QVERIFY(!QFile::exists(place.KeptGamePath()));

    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(place.KeptGamePath()); }, 3 * Session::KeepDelay));

    RecordingView view;
    Game kept{view};
    QVERIFY(ReadGameAt(kept, QFile::encodeName(place.KeptGamePath()).toStdString()));
    QCOMPARE(BoardText(kept), BoardText(run.h.g()));
    QCOMPARE(kept.MoveCount, run.h.g().MoveCount);
    QCOMPARE(kept.History.Done, run.h.g().History.Done);
}

// The second run changes nothing, so its exit leaves both files as they are: what is written over
// them meanwhile stays.
void KeptGameTest::anExitWithNothingNewWritesNothing()
{
    MemoryPlace place;
    {
        RememberingRun first(place);
        first.EndSplash();
        Games()["4 x 3 after four moves"](first.h);
        Exits()["e&Xit"](first.h);
    }
    QVERIFY(QFile::exists(place.KeptGamePath()));
    QVERIFY(QFile::exists(place.SettingsPath()));

    RememberingRun second(place);
    second.EndSplash();
    QCOMPARE(second.h.g().NumCols, 4);
    const QByteArray marker = "written meanwhile";
    WriteFile(place.KeptGamePath(), marker);
    WriteFile(place.SettingsPath(), marker);
    Exits()["e&Xit"](second.h);
    for (const QString& path : {place.KeptGamePath(), place.SettingsPath()}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), marker);
    }
}

// Its folder cannot be made, since a file stands where the folder should: the player hears of it
// once, in the status bar, and plays on.
void KeptGameTest::aGameThatCannotBeKeptIsToldOnce()
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("state"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings(folder.filePath("tilvane.conf"), QSettings::IniFormat);
    WindowHarness h([&](MainWindow& form) {
        form.RememberIn(settings, folder.filePath("state/kept-game.puz"));
        form.show();
    });
    Probe(h.form).SizeItems[0]->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !h.form.statusBar()->currentMessage().isEmpty(); }, 3 * Session::KeepDelay));
    QVERIFY(h.form.statusBar()->currentMessage().startsWith("Your game cannot be kept"));
    h.form.statusBar()->clearMessage();
    Probe(h.form).LeftButton->click();
    Probe(h.form).RightButton->click();
    QTest::qWait(2 * Session::KeepDelay);
    QVERIFY(h.form.statusBar()->currentMessage().isEmpty());
    QVERIFY(h.boxes.empty());
}

// The move count the kept file holds, or -1 while there is none.
int KeptMoveCount(const QString& path)
{
    const QByteArray kept = ReadFile(path);
    return kept.size() < 4 || kept == "absent" ? -1 : (quint8(kept[2]) << 8) + quint8(kept[3]);
}

void KeptGameTest::keptWhileTheBoardKeepsMoving_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("driver");
    QTest::newRow("AUTO at X 1") << 1 << "AUTO";
    QTest::newRow("AUTO at X 2") << 2 << "AUTO";
    QTest::newRow("AUTO at X 4") << 3 << "AUTO";
    QTest::newRow("arrows held at X 2") << 2 << "arrows";
    QTest::newRow("H held at X 2") << 2 << "H";
}

// Slides drawn at the player's pace follow one another with no pause between them, by AUTO or
// by a held key, and still the kept game is never much more than a second behind the board: at
// every look, the file has been behind for at most that long.
void KeptGameTest::keptWhileTheBoardKeepsMoving()
{
    QFETCH(int, speed);
    QFETCH(QString, driver);
    MemoryPlace place;
    RememberingRun run(place);
    run.EndSplash();
    run.h.form.SetStepHold(std::chrono::microseconds(1000));
    Probe(run.h.form).SpeedItems[std::size_t(speed)].Item->trigger();
    Probe(run.h.form).SizeItems[7]->trigger();
    QVERIFY(Activate(&run.h.form));

    // When the board's count first went past each value, as the moves were made.
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<qint64, int>> counts{{0, run.h.g().MoveCount}};
    QTimer keys;
    bool rightNext = true;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (driver == "H")
            Type("H");
        else
            Type(std::exchange(rightNext, !rightNext) ? "Right" : "Left");
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (run.h.g().MoveCount != counts.back().second)
            counts.emplace_back(clock.elapsed(), run.h.g().MoveCount);
    });
    watch.start(5);
    if (driver == "AUTO")
        Probe(run.h.form).AutoButton->click();
    else
        keys.start(40);

    qint64 longestBehind = 0;
    while (clock.elapsed() < 4000) {
        QTest::qWait(100);
        const int kept = KeptMoveCount(place.KeptGamePath());
        const auto firstPast = std::find_if(counts.begin(), counts.end(),
            [kept](const auto& c) { return c.second > kept; });
        if (firstPast != counts.end())
            longestBehind = std::max(longestBehind, clock.elapsed() - firstPast->first);
    }
    keys.stop();
    QVERIFY2(counts.size() > 20, "the board kept moving");
    QVERIFY2(longestBehind <= 1500, qPrintable(QString("the kept game was %1 ms behind").arg(longestBehind)));
}

QTEST_MAIN(KeptGameTest)
#include "kept_game_test.moc"
