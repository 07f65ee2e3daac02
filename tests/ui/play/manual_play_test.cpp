// SPDX-License-Identifier: GPL-3.0-or-later
// Manual play: the L, R, U and D buttons and tile clicks.
#include "tests/ui/window_harness.h"

namespace {

// Solver progress that a reset clears; a test can tell a reset from no reset by it.
void DirtySolver(Game& g)
{
    // Sets all five fields that SolverIsDirty and SolverIsReset read, so a test can tell a full
    // reset from a partial one or none.
    g.RowStage.Started = true;
    g.TwoRowStage = true;
    g.TwoRow.Started = true;
    g.IgnoreLocks = true;
    // Of Locked, only cell (1, 1) is set and later read; no other cell counts toward dirty or
    // reset.
    g.Locked[1][1] = true;
}

// True only while all five fields are still set, so one cleared field makes this false; it is not
// simply the opposite of SolverIsReset.
bool SolverIsDirty(const Game& g)
{
    return g.RowStage.Started && g.TwoRowStage && g.TwoRow.Started && g.IgnoreLocks && g.Locked[1][1];
}

// True only when all five fields are cleared; a board left partly reset passes neither this nor
// SolverIsDirty.
bool SolverIsReset(const Game& g)
{
    return !g.RowStage.Started && !g.TwoRowStage && !g.TwoRow.Started && !g.IgnoreLocks && !g.Locked[1][1];
}

// Matches the caption against the text of the four direction buttons and returns nullptr if none
// matches; callers click the result at once, so they must pass one of those captions.
QPushButton* DirectionButton(MainWindow& form, const QString& caption)
{
    for (QPushButton* button :
        {Probe(form).LeftButton, Probe(form).RightButton, Probe(form).UpButton, Probe(form).DownButton})
        if (button->text() == caption)
            return button;
    return nullptr;
}

} // namespace

// QtTest runs each private slot as a test; a slot with a _data partner runs once per row that
// partner adds.
class ManualPlayTest : public QObject {
    Q_OBJECT

private slots:
    void refusedSlides_data();
    void refusedSlides();
    void clicks_data();
    void clicks();
    void clickOutOfLine();
    void clicksIgnored_data();
    void clicksIgnored();
    void moveKeepsOutOfTheEventLoop();
    void completingMove_data();
    void completingMove();
};

void ManualPlayTest::refusedSlides_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("button");
    // In a board, "/" separates rows and 0 is the blank; each row puts the blank on the edge where
    // no tile can slide the named way, e.g. L moves the tile right of the blank, and there is none
    // in the rightmost column.
    QTest::newRow("L, blank in the rightmost column") << "1 2 3 / 4 5 0 / 7 8 6"
                                                      << "L";
    QTest::newRow("R, blank in column 1") << "1 2 3 / 0 5 6 / 4 7 8"
                                          << "R";
    QTest::newRow("U, blank in the bottom row") << "1 2 3 / 4 5 6 / 7 0 8"
                                                << "U";
    QTest::newRow("D, blank in the top row") << "1 0 3 / 4 2 6 / 7 5 8"
                                             << "D";
}

// Nothing moves and nothing is counted or said, but the solver is reset all the same.
void ManualPlayTest::refusedSlides()
{
    QFETCH(QString, board);
    QFETCH(QString, button);
    WindowHarness h;
    // The 5 is the move count that the refused slide must leave as it is, both in the game and in
    // the field.
    h.Show(3, 3, qPrintable(board), 5);
    DirtySolver(h.g());

    DirectionButton(h.form, button)->click();

    // BoardText gives a std::string, turned into a QString to match the data column.
    QCOMPARE(QString::fromStdString(BoardText(h.g())), board);
    QCOMPARE(h.g().MoveCount, std::int16_t(5));
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString("5"));
    // No message box may come up for a refused slide.
    QVERIFY(h.boxes.empty());
    QVERIFY(SolverIsReset(h.g()));
}

void ManualPlayTest::clicks_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("after");
    // Where the clicked tile must end up after the clicks; it stays put while only other tiles
    // pass the blank along.
    QTest::addColumn<QPointF>("tileAt");

    // The blank at (1, 2), tile 7 at (4, 2): each click moves the blank one step towards it, and
    // only the third moves tile 7 itself.
    const char* row = "1 2 3 4 / 0 5 6 7 / 8 9 10 11";
    // Tile 7 keeps 1440 after one or two clicks, since only tiles 5 and 6 move; the third click
    // moves it one column left, to 1080.
    QTest::newRow("row, first click") << 4 << 3 << row << 7 << 1 << "1 2 3 4 / 5 0 6 7 / 8 9 10 11"
                                      << QPointF(1440, 1080);
    QTest::newRow("row, second click") << 4 << 3 << row << 7 << 2 << "1 2 3 4 / 5 6 0 7 / 8 9 10 11"
                                       << QPointF(1440, 1080);
    QTest::newRow("row, third click") << 4 << 3 << row << 7 << 3 << "1 2 3 4 / 5 6 7 0 / 8 9 10 11"
                                      << QPointF(1080, 1080);
    // The blank at the right end steps once towards tile 5, moving tile 7 right; tile 5 itself
    // stays at 360.
    QTest::newRow("row, leftwards") << 4 << 3 << "1 2 3 4 / 5 6 7 0 / 8 9 10 11" << 5 << 1
                                    << "1 2 3 4 / 5 6 0 7 / 8 9 10 11" << QPointF(360, 1080);
    const char* column = "1 0 3 / 4 2 6 / 7 5 8";
    QTest::newRow("column, first click") << 3 << 3 << column << 5 << 1 << "1 2 3 / 4 0 6 / 7 5 8" << QPointF(720, 1440);
    QTest::newRow("column, second click")
        << 3 << 3 << column << 5 << 2 << "1 2 3 / 4 5 6 / 7 0 8" << QPointF(720, 1080);
    // Two clicks on tile 2 move tile 5 and then tile 2 down, leaving tile 2 one row lower at 1080.
    QTest::newRow("column, downwards") << 3 << 3 << "1 2 3 / 4 5 6 / 7 0 8" << 2 << 2 << "1 0 3 / 4 2 6 / 7 5 8"
                                       << QPointF(720, 1080);
}

void ManualPlayTest::clicks()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QString, board);
    QFETCH(int, tile);
    QFETCH(int, clicks);
    WindowHarness h;
    h.Show(cols, rows, qPrintable(board));
    // Clicks reset the solver but must leave this label alone, as the last check shows.
    h.g().SearchLabel = "9";

    for (int i = 0; i < clicks; ++i) {
        // Dirtied again before every click, so each click, not just the first, is shown to reset
        // the solver.
        DirtySolver(h.g());
        Probe(h.form).TileButtons[tile]->click();
        QVERIFY(SolverIsReset(h.g()));
    }

    QTEST(QString::fromStdString(BoardText(h.g())), "after");
    QCOMPARE(int(h.g().MoveCount), clicks);
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString::number(clicks));
    QTEST(QPointF(h.form.Board().TileTwips(tile).x(), h.form.Board().TileTwips(tile).y()), "tileAt");
    QCOMPARE(h.g().SearchLabel, Label("9"));
}

// Out of line with the blank: nothing at all happens, the solver keeps its progress.
void ManualPlayTest::clickOutOfLine()
{
    WindowHarness h;
    const char* board = "1 2 3 / 4 0 6 / 7 5 8";
    h.Show(3, 3, board, 3);
    DirtySolver(h.g());
    h.g().SearchLabel = "6";

    // The four corners, none in the centre blank's row or column.
    for (int tile : {1, 3, 7, 8})
        Probe(h.form).TileButtons[tile]->click();

    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString(board));
    QCOMPARE(h.g().MoveCount, std::int16_t(3));
    QVERIFY(SolverIsDirty(h.g()));
    QCOMPARE(h.g().SearchLabel, Label("6"));
}

void ManualPlayTest::clicksIgnored_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("autoPlay");
    QTest::addColumn<QString>("finishWith");
    QTest::addColumn<int>("tile");
    // In every row the clicked tile is next to the blank, so the click would slide it if it were
    // not ignored.
    QTest::newRow("auto-play running") << "4 1 3 / 7 2 5 / 8 0 6" << true << "" << 2;
    QTest::newRow("finished by hand") << "1 2 3 / 4 5 6 / 7 0 8" << false << "L" << 8;
    QTest::newRow("finished by auto-play") << "1 2 3 / 4 5 6 / 7 0 8" << true << "" << 8;
}

void ManualPlayTest::clicksIgnored()
{
    QFETCH(QString, board);
    QFETCH(bool, autoPlay);
    QFETCH(QString, finishWith);
    QFETCH(int, tile);
    WindowHarness h;
    h.Show(3, 3, qPrintable(board));
    if (!finishWith.isEmpty())
        DirectionButton(h.form, finishWith)->click();
    if (autoPlay)
        Probe(h.form).AutoButton->click();
    // Only this row runs auto-play to the end; in the first row auto-play is still running when
    // the tile is clicked.
    if (QString(QTest::currentDataTag()) == "finished by auto-play")
        h.TickUntilSolved(500);
    const std::string before = BoardText(h.g());
    const std::int16_t moves = h.g().MoveCount;
    // Dirtied after setup, so any click that reached the reset would show up as a cleared field.
    DirtySolver(h.g());

    Probe(h.form).TileButtons[tile]->click();

    QCOMPARE(BoardText(h.g()), before);
    QCOMPARE(h.g().MoveCount, moves);
    QVERIFY(SolverIsDirty(h.g()));
}

// No timer tick or click can run in the middle of a move: nothing posted before it is handled
// until the handler has returned. Only the drawing of the slide is left to the event loop.
void ManualPlayTest::moveKeepsOutOfTheEventLoop()
{
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    Probe(h.form).SpeedItems[0].Item->trigger();
    bool ran = false;
    // Posted before the click; it must still be pending when the click returns and run only once
    // the event loop turns.
    QTimer::singleShot(0, &h.form, [&ran] { ran = true; });

    // The blank is at the centre, so L slides tile 5 left: one move.
    Probe(h.form).LeftButton->click();

    QCOMPARE(h.g().MoveCount, std::int16_t(1));
    QVERIFY(!ran);
    QTRY_VERIFY(ran);
}

void ManualPlayTest::completingMove_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tile");
    // Each row is one move from solved; the tile column is read only when the button is empty.
    QTest::newRow("L") << "1 2 3 / 4 5 6 / 7 0 8"
                       << "L" << 0;
    QTest::newRow("U") << "1 2 3 / 4 5 0 / 7 8 6"
                       << "U" << 0;
    QTest::newRow("tile click") << "1 2 3 / 4 5 6 / 7 0 8"
                                << "" << 8;
}

// The controls are dead before the congratulation comes up, so nothing can be pressed under it.
void ManualPlayTest::completingMove()
{
    QFETCH(QString, board);
    QFETCH(QString, button);
    QFETCH(int, tile);
    WindowHarness h;
    h.Show(3, 3, qPrintable(board));

    if (button.isEmpty())
        Probe(h.form).TileButtons[tile]->click();
    else
        DirectionButton(h.form, button)->click();

    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("1 2 3 / 4 5 6 / 7 8 0"));
    QVERIFY(h.g().Solved);
    QCOMPARE(h.g().MoveCount, std::int16_t(1));
    QCOMPARE(int(h.boxes.size()), 1);
    const ShownBox& box = h.boxes.front();
    QCOMPARE(box.Text, QString("Completed"));
    QCOMPARE(box.Title, QString("Congratulations"));
    QCOMPARE(box.Icon, QMessageBox::Warning);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.Owner, &h.form);
    QVERIFY(box.Modal);
    // These are the control states recorded with the box: move buttons and AUTO already disabled,
    // with SaveItem the disabled menu item.
    QCOMPARE(box.MoveButtons, QString("disabled"));
    QCOMPARE(box.AutoButton, QString("disabled AUTO"));
    QCOMPARE(box.DisabledItems, QString("SaveItem"));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(ManualPlayTest)
#include "manual_play_test.moc"
