// SPDX-License-Identifier: GPL-3.0-or-later
// AUTO and MANUAL: the solver on AutoPlayTimer, stopped and resumed, and a whole board solved by it.
#include "tests/ui/window_harness.h"

namespace {

// Calls the tick handler directly, so the solver advances by exactly this many steps without
// waiting on the timer.
void Tick(WindowHarness& h, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        Probe(h.form).OnAutoPlayTick();
}

// The solver's progress as a text, so two runs can be compared at a glance.
QString SolverProgress(const Game& g)
{
    // One character per cell, row by row: '#' for locked, '.' for free. A 3 by 3 board with only
    // cell 1,1 locked gives "#........".
    QString locks;
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            locks += g.Locked[row][col] ? '#' : '.';
    // The cursor is written column first, then row.
    return QStringLiteral("cursor %1,%2 started %3 two-row %4 locks %5")
        .arg(g.CurCol)
        .arg(g.CurRow)
        .arg(g.RowStage.Started)
        .arg(g.TwoRowStage)
        .arg(locks);
}

} // namespace

class AutoPlayTest : public QObject {
    Q_OBJECT

private slots:
    void stopAndResumeCarryOn();
    void manualMoveRestartsTheSolve();
    void tickDoesNothingWhileManual();
    void newBoardWhileTheTimerRuns();
    void wholeSolve_data();
    void wholeSolve();
    void exitWhileRunning();
};

// MANUAL then AUTO again continues the same solve: the moves match a run never interrupted.
void AutoPlayTest::stopAndResumeCarryOn()
{
    // A run of 40 ticks with no stop, used as the reference.
    WindowHarness straight;
    Probe(straight.form).SizeItems[2]->trigger();
    Probe(straight.form).AutoButton->click();
    Tick(straight, 40);

    WindowHarness h;
    Probe(h.form).SizeItems[2]->trigger();
    Probe(h.form).AutoButton->click();
    Tick(h, 20);
    const QString progress = SolverProgress(h.g());
    // This click stops auto-play after 20 ticks.
    Probe(h.form).AutoButton->click();

    QVERIFY(h.g().ManualMode);
    QVERIFY(!Probe(h.form).AutoPlayTimer.isActive());
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("enabled AUTO"));
    QCOMPARE(MoveButtonsState(h.form), QString("enabled"));
    QCOMPARE(DisabledItems(h.form), QString());
    // Stopping leaves the cursor, the stages and the locks as they were.
    QCOMPARE(SolverProgress(h.g()), progress);
    QVERIFY(h.g().RowStage.Started);

    // 20 more ticks bring the total to 40, the same as the reference run.
    Probe(h.form).AutoButton->click();
    Tick(h, 20);

    // The reference run has made at least 20 moves and is not yet solved, so the comparison covers
    // a solve still in progress.
    QVERIFY(straight.g().MoveCount >= 20);
    QVERIFY(!straight.g().Solved);
    QCOMPARE(BoardText(h.g()), BoardText(straight.g()));
    QCOMPARE(h.g().MoveCount, straight.g().MoveCount);
    QCOMPARE(SolverProgress(h.g()), SolverProgress(straight.g()));
}

void AutoPlayTest::manualMoveRestartsTheSolve()
{
    WindowHarness h;
    Probe(h.form).SizeItems[2]->trigger();
    Probe(h.form).AutoButton->click();
    Tick(h, 20);
    Probe(h.form).AutoButton->click();
    QVERIFY(h.g().RowStage.Started);

    // Two hand moves after stopping; the checks that follow expect them to clear the solver's
    // stages.
    h.form.Play().PlayMove(SlideWay::Left);
    h.form.Play().PlayMove(SlideWay::Right);

    QVERIFY(!h.g().RowStage.Started);
    QVERIFY(!h.g().TwoRowStage);
}

void AutoPlayTest::tickDoesNothingWhileManual()
{
    WindowHarness h;
    h.Show(3, 3, "4 1 3 / 7 2 5 / 8 0 6");
    // Solver progress set by hand, so the test can see that ticks in manual mode leave it alone.
    h.g().RowStage.Started = true;
    h.g().Locked[2][2] = true;
    const QString progress = SolverProgress(h.g());

    Tick(h, 5);

    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("4 1 3 / 7 2 5 / 8 0 6"));
    QCOMPARE(h.g().MoveCount, std::int16_t(0));
    QCOMPARE(SolverProgress(h.g()), progress);
    QVERIFY(h.boxes.empty());
}

// A board dealt from another window while the timer still runs starts with auto-play off; the
// ticks that still come do nothing, and the next AUTO takes the interval afresh.
void AutoPlayTest::newBoardWhileTheTimerRuns()
{
    WindowHarness h;
    Probe(h.form).SizeItems[1]->trigger();
    Probe(h.form).AutoButton->click();
    Tick(h, 3);
    // A 5 by 3 board dealt through the game functions while the timer is still running.
    h.g().NumCols = 5;
    h.g().NumRows = 3;
    SetupLayout(h.g());
    NewBoard(h.g());
    h.form.Play().ShowBoard();
    const std::string board = BoardText(h.g());

    QVERIFY(h.g().ManualMode);
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("enabled AUTO"));
    Tick(h, 5);
    QCOMPARE(BoardText(h.g()), board);
    QCOMPARE(h.g().MoveCount, std::int16_t(0));

    // The interval set by SpeedItems[3] is expected to be 20 at the next AUTO.
    Probe(h.form).SpeedItems[3].Item->trigger();
    Probe(h.form).AutoButton->click();
    QCOMPARE(Probe(h.form).AutoPlayTimer.interval(), 20);
}

void AutoPlayTest::wholeSolve_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("board");
    QTest::newRow("3x3 written") << 3 << 3 << "8 6 7 / 2 5 4 / 3 1 0";
    QTest::newRow("4x4 dealt") << 4 << 4 << "";
    QTest::newRow("5x3 dealt") << 5 << 3 << "";
    QTest::newRow("3x5 dealt") << 3 << 5 << "";
}

// Ends in the finished state: nothing more can move, and the solve is announced once.
void AutoPlayTest::wholeSolve()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QString, board);
    WindowHarness h;
    Probe(h.form).SpeedItems[3].Item->trigger();
    // An empty board column deals a board through NewBoard; otherwise the written board is shown.
    if (board.isEmpty()) {
        h.g().NumCols = std::int16_t(cols);
        h.g().NumRows = std::int16_t(rows);
        SetupLayout(h.g());
        NewBoard(h.g());
        h.form.Play().ShowBoard();
    } else {
        h.Show(cols, rows, qPrintable(board));
    }
    // The board must pass CheckParity before the solve starts.
    QVERIFY(CheckParity(h.g()));
    Probe(h.form).AutoButton->click();

    // TickUntilSolved is given a cap of 20000.
    h.TickUntilSolved(20000);

    QVERIFY(h.g().Solved);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            // Every cell must match the goal, and every tile button must stand on its cell.
            QCOMPARE(h.g().Board[row][col], h.g().Goal[row][col]);
            if (const int tile = h.g().Board[row][col].TileNumber(); tile >= 0) {
                QCOMPARE(h.form.Board().TileTwips(tile).x(), double(col * 360));
                QCOMPARE(h.form.Board().TileTwips(tile).y(), double(row * 360 + 360));
            }
        }
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString::number(h.g().MoveCount));
    QVERIFY(!Probe(h.form).AutoPlayTimer.isActive());
    QVERIFY(!h.g().ManualMode);
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("disabled MANUAL"));
    QCOMPARE(MoveButtonsState(h.form), QString("disabled"));
    QCOMPARE(DisabledItems(h.form), QString("SaveItem"));

    // The solve is announced by exactly one box, and the box records the button and menu states at
    // the moment it is shown.
    QCOMPARE(int(h.boxes.size()), 1);
    const ShownBox& box = h.boxes.front();
    QCOMPARE(box.Text, QString("Completed"));
    QCOMPARE(box.Title, QString("Auto Play"));
    QCOMPARE(box.Icon, QMessageBox::Information);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.MoveButtons, QString("disabled"));
    QCOMPARE(box.AutoButton, QString("disabled MANUAL"));
    QCOMPARE(box.DisabledItems, QString("SaveItem"));
}

void AutoPlayTest::exitWhileRunning()
{
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    Probe(h.form).AutoButton->click();
    QVERIFY(Probe(h.form).ExitItem->isEnabled());

    // Exit is triggered while auto-play is running; the window must close and the timer must stop.
    Probe(h.form).ExitItem->trigger();

    QVERIFY(!h.form.isVisible());
    QVERIFY(!Probe(h.form).AutoPlayTimer.isActive());
}

QTEST_MAIN(AutoPlayTest)
#include "auto_play_test.moc"
