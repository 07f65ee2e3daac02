// SPDX-License-Identifier: GPL-3.0-or-later
// The records as a player meets them: a game played to the end with the keys is timed, kept in the
// games database and shown in the win box and the statistics window; a game left for another
// board is kept as abandoned; a helped one is kept but sets no record.
#include "tests/ui/key_presses.h"
#include "tests/ui/window_harness.h"

#include "ui/records/games_keeper.h"
#include "ui/records/games_module.h"
#include "ui/records/games_store.h"
#include "ui/records/solve_plot.h"
#include "ui/records/statistics_window.h"
#include "ui/replay/replay_window.h"
#include "ui/windows/secondary_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// The game's clock, moved on by the test: each of the player's moves comes a second and a half
// after the one before.
std::uint64_t FakeNow = 0;

// Returns at once when the keeper already has its book; otherwise waits up to ten seconds for
// BookReady, and false means the signal never came.
bool WaitForBook(GamesKeeper& keeper)
{
    QSignalSpy ready(&keeper, &GamesKeeper::BookReady);
    return keeper.HasBook() || ready.wait(10000);
}

// A window whose games are kept in a folder of the test's own.
struct RecordsRun {
    // Points the window's records at the run's own temporary folder and hands the game's clock to
    // FakeNow, so recorded times depend only on how far the test moves it.
    RecordsRun()
    {
        h.form.Records().Start(folder.path());
        // FakeNow is never reset between tests, so only the gaps between moves matter: a solve's
        // time runs from its first move, not from zero.
        h.form.Record().Clock.Read = [] { return FakeNow; };
    }

    // The clock moves before each key, so two keys are stamped 1500 ms apart and a two-move solve
    // lasts 1.500 s.
    void PlayKeys(const QStringList& keys)
    {
        for (const QString& key : keys) {
            FakeNow += 1500;
            Type(key);
        }
    }

    // Declared before h, so the folder exists when the constructor starts the records in it, and
    // it is removed only after the window is destroyed.
    QTemporaryDir folder;
    WindowHarness h;
};

// Reads the folder with a second, separate keeper, as the program's next run would; an empty list
// means either no games or a book that never became ready.
std::vector<GameSummary> KeptGames(const QString& folder, int cols, int rows)
{
    GamesKeeper reader;
    reader.Start(folder);
    if (!WaitForBook(reader))
        return {};
    return reader.LastGames(cols, rows);
}

// The replay the main window opened, once it is up.
ReplayWindow* OpenedReplay(const MainWindow& form)
{
    ReplayWindow* replay = nullptr;
    // Polls for an open ReplayWindow for up to ten seconds and returns null if none appears in
    // that time.
    return QTest::qWaitFor([&] { return (replay = FindOpenWindow<ReplayWindow>(form)) != nullptr; }, 10000) ? replay
                                                                                                            : nullptr;
}

QString ReviewSummary(ReplayWindow& replay)
{
    const WidgetProbe::Replay p = Probe(replay);
    // Waits up to a minute for both a summary and an enabled Review button; on a timeout the
    // sentence returned makes the comparison that follows fail with a readable message.
    if (!QTest::qWaitFor([&] { return !p.SummaryLine->text().isEmpty() && p.ReviewButton->isEnabled(); }, 60000))
        return QStringLiteral("the review never finished");
    return p.SummaryLine->text();
}

// The game solved by Left, Left from 1 2 3 / 4 5 6 / _ 7 8, at the pace the keys were pressed.
void VerifyTheKeyboardSolve(ReplayWindow& replay, bool reviewed)
{
    const WidgetProbe::Replay p = Probe(replay);
    // Two moves give a slider from 0 to 2, and the board at 0 is the start the game was dealt.
    QCOMPARE(p.MoveSlider->maximum(), 2);
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 7, 8}));
    // The pace entry is offered only because the keyboard solve recorded its times.
    QVERIFY(p.SpeedList->findText(QStringLiteral("Player's pace")) >= 0);
    p.EndButton->click();
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // A plain replay leaves the summary line empty; only the Review path fills it.
    if (reviewed)
        QCOMPARE(ReviewSummary(replay), QStringLiteral("2 moves; the fewest possible was 2; no slips."));
    else
        QVERIFY(p.SummaryLine->text().isEmpty());
}

} // namespace

// Each private slot is one Qt Test case; a slot with the _data suffix supplies the rows its
// namesake is run once for.
class RecordsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardSolveIsTimedKeptAndShown();
    void secondSolveShowsTheMeanBuildingUp();
    void gameLeftForAnotherBoardIsAbandoned_data();
    void gameLeftForAnotherBoardIsAbandoned();
    void helpedSolveSetsNoRecord();
    void theWinBoxReplaysAndReviews_data();
    void theWinBoxReplaysAndReviews();
    void aKeptGameReplaysFromTheStatistics_data();
    void aKeptGameReplaysFromTheStatistics();
    void controlsAreKeptWithTheGame_data();
    void controlsAreKeptWithTheGame();
};

void RecordsWindowTest::keyboardSolveIsTimedKeptAndShown()
{
    RecordsRun run;
    QVERIFY(WaitForBook(run.h.form.Records()));
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    // Best is worked out while the player looks, and kept with the game.
    QVERIFY(QTest::qWaitFor([&] { return Probe(run.h.form).BestField->text() == "2"; }, 60000));
    QVERIFY(Activate(&run.h.form));
    // Each Left slides the tile right of the blank into it, 7 and then 8, which solves the board.
    run.PlayKeys({"Left", "Left"});

    QCOMPARE(int(run.h.boxes.size()), 1);
    const QStringList lines = run.h.boxes.front().Details.split('\n');
    // The two moves are stamped 1500 ms apart and the time runs from the first move, so 1.500 s;
    // two tiles in 1.5 s gives 1.33 a second.
    QVERIFY(lines.contains("Time: 1.500 s"));
    QVERIFY(lines.contains("Speed: 1.33 tiles a second"));
    QVERIFY(lines.contains("New best time for 3 \u00d7 3: 1.500 s"));
    // The main window shows the same time as minutes, seconds and milliseconds.
    QCOMPARE(Probe(run.h.form).TimeField->text(), QString("0:01.500"));

    Probe(run.h.form).StatisticsItem->trigger();
    StatisticsWindow* statistics = FindOpenWindow<StatisticsWindow>(run.h.form);
    QVERIFY(statistics != nullptr);
    const WidgetProbe::Statistics shown = Probe(statistics);
    // The window opens on the size just played.
    QCOMPARE(shown.SizeList->currentText(), QString("3 \u00d7 3"));
    QVERIFY(shown.CountsLine->text().startsWith("All time: 1 solved, 0 assisted, 0 abandoned."));
    // Best single: time and moves, all time and this session.
    const QTableWidget& table = *shown.RecordsTable;
    QCOMPARE(table.columnCount(), 4);
    QCOMPARE(table.verticalHeaderItem(0)->text(), QString("Best single"));
    // Column 0 is the all-time time, column 1 its moves and column 2 this session's time; with one
    // game they all agree.
    QCOMPARE(table.item(0, 0)->text(), QString("1.500 s"));
    QCOMPARE(table.item(0, 1)->text(), QString("2"));
    QCOMPARE(table.item(0, 2)->text(), QString("1.500 s"));
    QCOMPARE(table.item(1, 0)->text(), QString("1.500 s")); // the mean of one game
    QCOMPARE(table.item(2, 0)->text(), QString("\u2014"));  // no average of 5 after one game
    QVERIFY(shown.TimesPlot->accessibleDescription().contains("1.500 s"));

    const QString csv = run.folder.filePath("export.csv");
    // The asker is replaced so that no file dialog comes up; it answers with a path in the run's
    // folder.
    statistics->SetExportPathAsker([csv](QWidget&) { return std::optional<QString>(csv); });
    // The spy is in place before the click, so an Exported sent while the button is handled is
    // still caught.
    QSignalSpy exported(&run.h.form.Records(), &GamesKeeper::Exported);
    shown.ExportButton->click();
    QVERIFY(exported.wait(10000));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // After trimming there is a header and one line for the single game.
    const QList<QByteArray> rows = file.readAll().trimmed().split('\n');
    QCOMPARE(rows.size(), 2);
    // The move times are kept from the first move, 0 and 1500, beside the total of 1500 and the
    // moves LL.
    QVERIFY2(rows[1].contains(",3,3,1 2 3/4 5 6/0 7 8,LL,0 1500,1500,2,2,0,1,"), rows[1].constData());
    statistics->close();

    // In the database, for the next run.
    QVERIFY(run.h.form.Records().Finish());
    const std::vector<GameSummary> kept = KeptGames(run.folder.path(), 3, 3);
    QCOMPARE(int(kept.size()), 1);
    // TotalMs is compared as an unsigned value, hence 1500u.
    QCOMPARE(kept[0].TotalMs, 1500u);
    QCOMPARE(kept[0].MoveCount, 2);
    QVERIFY(kept[0].Solved);
    QVERIFY(!kept[0].Assisted);
}

void RecordsWindowTest::secondSolveShowsTheMeanBuildingUp()
{
    RecordsRun run;
    QVERIFY(WaitForBook(run.h.form.Records()));
    QVERIFY(Activate(&run.h.form));
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    run.PlayKeys({"Left", "Left"});
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    FakeNow += 60000; // looking at a new board is free
    // Left moves 7, Right moves it back, then Left and Left solve: three gaps of 1500 ms make
    // 4.500 s.
    run.PlayKeys({"Left", "Right", "Left", "Left"});

    QCOMPARE(int(run.h.boxes.size()), 2);
    const QStringList lines = run.h.boxes.back().Details.split('\n');
    QVERIFY2(lines.contains("Time: 4.500 s"), qPrintable(lines.join(" | ")));
    // The session's mean is (1.500 + 4.500) / 2 = 3.000 s.
    QVERIFY2(lines.contains("Mean of this session's 2 solves: 3.000 s"), qPrintable(lines.join(" | ")));
    // After a single solve, the first box had no mean line at all.
    QVERIFY(!run.h.boxes.front().Details.contains("Mean"));
}

void RecordsWindowTest::gameLeftForAnotherBoardIsAbandoned_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("abandoned");
    QTest::newRow("a new deal over moves made") << "deal" << 1;
    QTest::newRow("a restart over moves made") << "restart" << 1;
    // A new deal on a board with no moves keeps nothing, so both the count and the number of kept
    // rows are 0.
    QTest::newRow("a new deal before any move") << "untouched" << 0;
}

void RecordsWindowTest::gameLeftForAnotherBoardIsAbandoned()
{
    QFETCH(QString, how);
    RecordsRun run;
    QVERIFY(WaitForBook(run.h.form.Records()));
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    QVERIFY(Activate(&run.h.form));
    if (how != "untouched")
        run.PlayKeys({"Left"});
    // Both calls leave the current game for another board, with no win box.
    how == "restart" ? run.h.form.Play().Restart() : run.h.form.Play().DealAgain();

    QVERIFY(run.h.boxes.empty());
    // The session's counts for 3 × 3 are checked before Finish, and the database's after it.
    const SizeRecords records = run.h.form.Records().Records(3, 3, RecordSpan::Session);
    QTEST(records.Abandoned, "abandoned");
    QCOMPARE(records.Solved, 0);
    QVERIFY(run.h.form.Records().Finish());
    // One abandoned game means exactly one kept row; none means none.
    QTEST(int(KeptGames(run.folder.path(), 3, 3).size()), "abandoned");
}

void RecordsWindowTest::helpedSolveSetsNoRecord()
{
    RecordsRun run;
    QVERIFY(WaitForBook(run.h.form.Records()));
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    QVERIFY(Activate(&run.h.form));
    run.PlayKeys({"Left"});
    FakeNow += 1500;
    // One Left leaves 8 still to go; the hint is asked for a second and a half later, as a key
    // would be.
    run.h.form.Play().Hint();
    // The hint ends the game, and the wait allows up to a minute for it.
    QVERIFY(QTest::qWaitFor([&] { return run.h.g().Solved; }, 60000));

    QVERIFY(!Probe(run.h.form).AssistedMark->isHidden());
    const SizeRecords records = run.h.form.Records().Records(3, 3, RecordSpan::AllTime);
    QCOMPARE(records.Solved, 1);
    QCOMPARE(records.Assisted, 1);
    // A helped solve counts as solved and as assisted, but it leaves BestMs empty: it sets no best
    // time.
    QVERIFY(!records.BestMs);
}

void RecordsWindowTest::theWinBoxReplaysAndReviews_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("reviewed");
    // The texts carry the & of each button's keyboard shortcut, as box.buttons() reports them.
    QTest::newRow("replay") << "&Replay" << false;
    QTest::newRow("review") << "Re&view" << true;
}

// The box keeps its OK for the player who only wants it gone, and Escape answers OK.
void RecordsWindowTest::theWinBoxReplaysAndReviews()
{
    QFETCH(QString, button);
    QFETCH(bool, reviewed);
    RecordsRun run;
    QStringList offered;
    bool escapeAnswersOk = false;
    // The runner stands in for showing the box: it records what is offered, clicks the row's
    // button and returns NoButton without waiting for a player.
    run.h.form.Messages().SetRunner([&](QMessageBox& box) {
        // Ok must be the only standard button, so Replay and Review are added buttons, and Escape
        // must map to that Ok.
        escapeAnswersOk = box.standardButtons() == QMessageBox::Ok && box.escapeButton() == box.button(QMessageBox::Ok);
        for (QAbstractButton* choice : box.buttons())
            offered << choice->text();
        // Clicking the added button found by its text is what opens the replay; the box itself is
        // never shown.
        for (QAbstractButton* choice : box.buttons())
            if (choice->text() == button)
                choice->click();
        return QMessageBox::NoButton;
    });
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    QVERIFY(Activate(&run.h.form));
    run.PlayKeys({"Left", "Left"});

    // Both buttons are offered, whichever one the row clicks.
    QVERIFY2(offered.contains("&Replay") && offered.contains("Re&view"), qPrintable(offered.join(", ")));
    QVERIFY(escapeAnswersOk);
    ReplayWindow* replay = OpenedReplay(run.h.form);
    QVERIFY(replay != nullptr);
    VerifyTheKeyboardSolve(*replay, reviewed);
}

void RecordsWindowTest::aKeptGameReplaysFromTheStatistics_data()
{
    QTest::addColumn<bool>("reviewed");
    QTest::newRow("replay") << false;
    QTest::newRow("review") << true;
}

// The list shows the newest game first; its moves come back from the database.
void RecordsWindowTest::aKeptGameReplaysFromTheStatistics()
{
    QFETCH(bool, reviewed);
    RecordsRun run;
    QVERIFY(WaitForBook(run.h.form.Records()));
    QVERIFY(Activate(&run.h.form));
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    run.PlayKeys({"Left", "Left"});
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    run.PlayKeys({"Left"});
    // The first game is solved in 1.500 s; the second, one move in, is left by a new deal and kept
    // as abandoned.
    run.h.form.Play().DealAgain();

    Probe(run.h.form).StatisticsItem->trigger();
    StatisticsWindow* statistics = FindOpenWindow<StatisticsWindow>(run.h.form);
    QVERIFY(statistics != nullptr);
    const WidgetProbe::Statistics shown = Probe(statistics);
    QCOMPARE(shown.GamesTable->accessibleName(), QString("Games"));
    QCOMPARE(shown.GamesTable->rowCount(), 2);
    // Newest first: the abandoned game is row 0 and the solve is row 1.
    QCOMPARE(shown.GamesTable->item(0, 3)->text(), QString("Abandoned"));
    QCOMPARE(shown.GamesTable->item(1, 3)->text(), QString("Solved"));
    QCOMPARE(shown.GamesTable->item(1, 1)->text(), QString("1.500 s"));
    QCOMPARE(shown.GamesTable->item(1, 2)->text(), QString("2"));
    // With no row selected, Replay is disabled.
    QVERIFY(!shown.ReplayButton->isEnabled());

    // Selecting the older, solved game enables the buttons for it.
    shown.GamesTable->selectRow(1);
    (reviewed ? shown.ReviewButton : shown.ReplayButton)->click();
    ReplayWindow* replay = OpenedReplay(run.h.form);
    QVERIFY(replay != nullptr);
    VerifyTheKeyboardSolve(*replay, reviewed);
}

void RecordsWindowTest::controlsAreKeptWithTheGame_data()
{
    QTest::addColumn<bool>("wholeLines");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<bool>("blankArrows");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("whole lines") << true << false << false;
    QTest::newRow("hovering and the blank's arrows") << false << true << true;
    QTest::newRow("all three") << true << true << true;
}

// The same two moves, by one click on a line or by two: the database keeps the controls they were
// played with beside them.
void RecordsWindowTest::controlsAreKeptWithTheGame()
{
    QFETCH(bool, wholeLines);
    QFETCH(bool, hovering);
    QFETCH(bool, blankArrows);
    RecordsRun run;
    // The three controls are set before the board is shown, so the game is played with them.
    Probe(run.h.form).WholeLinesItem->setChecked(wholeLines);
    Probe(run.h.form).HoverMovesItem->setChecked(hovering);
    Probe(run.h.form).ArrowsMoveBlankItem->setChecked(blankArrows);
    run.h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");

    // Clicks the same button at most twice and stops as soon as the board is solved, so a first
    // click that moves a whole line is not followed by a second.
    for (int click = 0; click < 2 && !run.h.g().Solved; ++click)
        Probe(run.h.form).TileButtons[8]->click();
    QVERIFY(run.h.g().Solved);

    QVERIFY(run.h.form.Records().Finish());
    QString error;
    const std::unique_ptr<GamesStore> store = MakeGamesStore(error);
    QVERIFY2(store, qPrintable(error));
    QCOMPARE(store->Open(run.folder.filePath("games.sqlite"), false).Opening, StoreOpening::Opened);
    const std::vector<FinishedGame> games = store->Games();
    QCOMPARE(int(games.size()), 1);
    // Either way, the moves are kept as two single moves, LL.
    QCOMPARE(games[0].Moves, std::string("LL"));
    QCOMPARE(games[0].MoveCount, 2);
    // The controls are kept as bits and compared, in order, with the three toggles of the row.
    QCOMPARE(ControlsOfBits(games[0].Controls), (MoveControls{wholeLines, hovering, blankArrows}));
}

// QTEST_MAIN makes the application and runs each slot in turn; the moc file supplies the code for
// Q_OBJECT.
QTEST_MAIN(RecordsWindowTest)
#include "records_window_test.moc"
