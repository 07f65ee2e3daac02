// SPDX-License-Identifier: GPL-3.0-or-later
// The Move menu, and undo and redo from the keyboard: what each takes back or makes again, the
// count, and when Undo, Redo and Hint can be used.
#include "tests/ui/key_presses.h"

#include "ui/windows/custom_size_window.h"
#include "ui/windows/file_dialog.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// A saved game of "1 2 3 / 4 5 6 / 0 7 8" with Moves at 9, and the Open dialog answering with it.
void OpenSavedGame(WindowHarness& h, const QTemporaryDir& folder)
{
    // The file is written straight into the temporary folder, so it is removed along with the
    // folder.
    const QString path = folder.path() + "/saved.puz";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("03030009010203040506ff0708"));
    // Closed before the Open item runs, so the bytes are on disk when the game is read.
    file.close();
    // The runner returns the path instead of showing a dialog, so opening needs no user input.
    GameFileDialog::Of(h.form).SetRunner([path](QFileDialog&) -> std::optional<QString> { return path; });
    // Triggering Open goes through the window's own load path, which the "open" rows depend on.
    Probe(h.form).OpenItem->trigger();
}

// Words of the key language (KeyOf) are typed; besides them "click N" clicks tile N, "auto N"
// lets auto-play make N ticks and hands the board back, "deal" chooses "3 X 3", "custom" deals
// 3 x 3 from the Custom window, and "open" opens a saved game.
void Play(WindowHarness& h, const QString& actions, const QTemporaryDir& folder)
{
    // Empty words are skipped, so extra spaces in a row's actions do nothing.
    const QStringList words = actions.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == "click") {
            // The following word is taken as the tile number, which is why i moves on by one more.
            Probe(h.form).TileButtons[words[++i].toInt()]->click();
        } else if (word == "auto") {
            // Ticks are called directly rather than waited for. Each tick makes one move: "auto 3"
            // makes three moves, and after one Ctrl+Z the count is 2. The second click hands
            // control back.
            Probe(h.form).AutoButton->click();
            for (int tick = words[++i].toInt(); tick > 0; --tick)
                Probe(h.form).OnAutoPlayTick();
            Probe(h.form).AutoButton->click();
        } else if (word == "deal") {
            Probe(h.form).SizeItems[0]->trigger();
        } else if (word == "custom") {
            Probe(h.form).CustomSizeItem->trigger();
            // The Custom window is found as a child of the main window, and Go deals with its
            // default size.
            Probe(h.form.findChild<CustomSizeWindow*>()).GoButton->click();
        } else if (word == "open") {
            OpenSavedGame(h, folder);
        } else {
            // The window is activated before each typed word, so the keys reach its shortcuts.
            QVERIFY(Activate(&h.form));
            Type(word);
        }
    }
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void moveMenu();
    void undoRedo_data();
    void undoRedo();
    void undoResetsTheSolver_data();
    void undoResetsTheSolver();
    void undoToTheGoalFinishes();
    void itemsFollowTheButtons_data();
    void itemsFollowTheButtons();
};

// Between Edit and Type, with access keys and the shortcuts shown beside the items, and the
// Short Solutions setting and the Controls submenu below them.
void UndoTest::moveMenu()
{
    WindowHarness h;
    QStringList menus;
    for (const QAction* menu : h.form.menuBar()->actions())
        menus << menu->text();
    // The whole menu bar is compared, so Move must sit between Edit and Type.
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Move", "&Type", "&Speed", "&View", "&Help"}));
    QStringList items;
    for (const QAction* item : Probe(h.form).MoveMenu->actions())
        items << (item->isSeparator() ? QStringLiteral("—")
                                      : (item->text() + " " + item->shortcut().toString()).trimmed());
    QCOMPARE(items, QStringList({"&Undo Ctrl+Z", "Re&do Ctrl+Shift+Z", "&Hint H", "—", "Short Solutions", "Controls"}));
    // Undo uses exactly the platform's standard bindings.
    QCOMPARE(Probe(h.form).UndoItem->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    // Redo includes every platform binding and also Ctrl+Y, so both redo keys in the rows work.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        QVERIFY(Probe(h.form).RedoItem->shortcuts().contains(key));
    QVERIFY(Probe(h.form).RedoItem->shortcuts().contains(QKeySequence("Ctrl+Y")));
    QVERIFY(Probe(h.form).MoveMenu->isEnabled());
}

void UndoTest::undoRedo_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("items");
    // Blank in the centre. Left slides 5 in from the right to give "1 2 3 / 4 5 0 / 6 7 8", and Up
    // then slides 8 up from below.
    const char* middle = "1 2 3 / 4 0 5 / 6 7 8";
    QTest::newRow("arrow taken back") << middle << 0 << "Left Ctrl+Z" << middle << 0 << "undo off redo on hint on";
    QTest::newRow("made again, Ctrl+Shift+Z") << middle << 0 << "Left Ctrl+Z Ctrl+Shift+Z"
                                              << "1 2 3 / 4 5 0 / 6 7 8" << 1 << "undo on redo off hint on";
    QTest::newRow("made again, Ctrl+Y") << middle << 0 << "Left Ctrl+Z Ctrl+Y"
                                        << "1 2 3 / 4 5 0 / 6 7 8" << 1 << "undo on redo off hint on";
    // After two undos, one redo brings back Left. Up is still waiting, so Redo stays on.
    QTest::newRow("two back, one again") << middle << 0 << "Left Up Ctrl+Z Ctrl+Z Ctrl+Y"
                                         << "1 2 3 / 4 5 0 / 6 7 8" << 1 << "undo on redo on hint on";
    QTest::newRow("every way and back") << middle << 0 << "Up Right Down Left Ctrl+Z Ctrl+Z Ctrl+Z Ctrl+Z" << middle
                                        << 0 << "undo off redo on hint on";
    // Counting starts from the loaded 7: two moves make 9, and one undo brings it to 8.
    QTest::newRow("counted on from a loaded count") << middle << 7 << "Left Up Ctrl+Z"
                                                    << "1 2 3 / 4 5 0 / 6 7 8" << 8 << "undo on redo on hint on";
    QTest::newRow("nothing to undo") << middle << 7 << "Ctrl+Z Ctrl+Y" << middle << 7 << "undo off redo off hint on";
    // With the blank at the right edge, the second Left slides nothing. The single Ctrl+Z returns
    // to the start, which shows that the refused slide was never recorded.
    QTest::newRow("refused slide is no move")
        << middle << 0 << "Left Left Ctrl+Z" << middle << 0 << "undo off redo on hint on";
    QTest::newRow("tile click taken back")
        << middle << 0 << "click 7 Ctrl+Z" << middle << 0 << "undo off redo on hint on";
    QTest::newRow("hint taken back") << "8 6 7 / 2 5 4 / 3 1 0" << 0 << "H Ctrl+Z"
                                     << "8 6 7 / 2 5 4 / 3 1 0" << 0 << "undo off redo on hint on";
    QTest::newRow("auto-play's moves taken back") << "8 6 7 / 2 5 4 / 3 1 0" << 0 << "auto 3 Ctrl+Z"
                                                  << "8 6 7 / 2 0 5 / 3 1 4" << 2 << "undo on redo on hint on";
    // What could be redone goes with a new move, a deal and an opened game.
    QTest::newRow("new move ends redo") << middle << 0 << "Left Up Ctrl+Z Ctrl+Z Down"
                                        << "1 0 3 / 4 2 5 / 6 7 8" << 1 << "undo on redo off hint on";
    QTest::newRow("new tile click ends redo") << middle << 0 << "Left Ctrl+Z click 2"
                                              << "1 0 3 / 4 2 5 / 6 7 8" << 1 << "undo on redo off hint on";
    QTest::newRow("new hint ends redo") << "8 6 7 / 2 5 4 / 3 1 0" << 0 << "Left Ctrl+Z H"
                                        << "8 6 7 / 2 5 0 / 3 1 4" << 1 << "undo on redo off hint on";
    // A deal is random, so "" skips the board comparison and only the count and the items are
    // checked.
    QTest::newRow("deal forgets both") << middle << 0 << "Left Up Ctrl+Z deal"
                                       << "" << 0 << "undo off redo off hint on";
    QTest::newRow("Custom forgets both") << middle << 0 << "Left Up Ctrl+Z custom"
                                         << "" << 0 << "undo off redo off hint on";
    // Opening replaces the board and the count with the saved ones (9) and clears both histories.
    QTest::newRow("open forgets both") << middle << 0 << "Left Up Ctrl+Z open"
                                       << "1 2 3 / 4 5 6 / 0 7 8" << 9 << "undo off redo off hint on";
    QTest::newRow("open, then undo takes nothing") << middle << 0 << "Left open Ctrl+Z"
                                                   << "1 2 3 / 4 5 6 / 0 7 8" << 9 << "undo off redo off hint on";
}

// Every tile ends on its cell, and Moves shows the count.
void UndoTest::undoRedo()
{
    QFETCH(QString, board);
    QFETCH(int, count);
    QFETCH(QString, actions);
    QFETCH(QString, after);
    QTemporaryDir folder;
    WindowHarness h;
    // A board with two '/' has three rows. The same number is used for the columns, so these rows
    // must be square.
    const int rows = int(board.count('/')) + 1;
    h.Show(rows, rows, qPrintable(board), std::int16_t(count));

    Play(h, actions, folder);

    // An empty "after" skips the board comparison, for rows that end on a random deal.
    if (!after.isEmpty())
        QCOMPARE(QString::fromStdString(BoardText(h.g())), after);
    QTEST(int(h.g().MoveCount), "moves");
    // The Moves field must show the same count as the game, as a plain number.
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString::number(h.g().MoveCount));
    QTEST(MoveItemsState(h.form), "items");
    // After every undo and redo, each tile widget must sit on its cell.
    QVERIFY(TilesOnTheirCells(h.form));
    // No row ends on the goal, so no box may appear.
    QVERIFY(h.boxes.empty());
}

void UndoTest::undoResetsTheSolver_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("undo") << "Ctrl+Z";
    QTest::newRow("redo") << "Ctrl+Shift+Z";
}

// As a manual move does, so that AUTO afterwards starts afresh from the board shown.
void UndoTest::undoResetsTheSolver()
{
    QFETCH(QString, key);
    QTemporaryDir folder;
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    // Leaves a move available both to undo and to redo, so either key has something to do.
    Play(h, "Left Up Ctrl+Z", folder);
    // The solver is dirtied after the moves, so only the typed key can reset it.
    DirtySolver(h.g());

    Type(key);

    QVERIFY(SolverIsReset(h.g()));
}

// A board taken back to the goal by undo is finished, as the move that solves it is.
void UndoTest::undoToTheGoalFinishes()
{
    QTemporaryDir folder;
    WindowHarness h;
    // Starts on the goal with a count of 5. Down slides 6 down and the count becomes 6; undo
    // returns to the goal and the count goes back to 5.
    h.Show(3, 3, "1 2 3 / 4 5 6 / 7 8 0", 5);
    Play(h, "Down Ctrl+Z", folder);

    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("1 2 3 / 4 5 6 / 7 8 0"));
    QVERIFY(h.g().Solved);
    QCOMPARE(h.g().MoveCount, std::int16_t(5));
    QCOMPARE(int(h.boxes.size()), 1);
    const ShownBox& box = h.boxes.front();
    QCOMPARE(box.Text, QString("Completed"));
    QCOMPARE(box.Title, QString("Congratulations"));
    QCOMPARE(box.Icon, QMessageBox::Warning);
    // The box records the window's state at the moment it was shown, so the controls were already
    // disabled before it appeared.
    QCOMPARE(box.MoveButtons, QString("disabled"));
    QCOMPARE(box.AutoButton, QString("disabled AUTO"));
    QCOMPARE(box.DisabledItems, QString("SaveItem"));
    QCOMPARE(MoveItemsState(h.form), QString("undo off redo off hint off"));
    // After the finish Redo is off, so Ctrl+Y remakes nothing and the count stays at 5.
    Type("Ctrl+Y");
    QCOMPARE(h.g().MoveCount, std::int16_t(5));
}

void UndoTest::itemsFollowTheButtons_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("items");
    const char* middle = "1 2 3 / 4 0 5 / 6 7 8";
    QTest::newRow("no board") << ""
                              << ""
                              << "undo off redo off hint off";
    QTest::newRow("board shown") << middle << ""
                                 << "undo off redo off hint on";
    QTest::newRow("a move made") << middle << "Left"
                                 << "undo on redo off hint on";
    QTest::newRow("it taken back") << middle << "Left Ctrl+Z"
                                   << "undo off redo on hint on";
    // Both a move to undo and one to redo are waiting, but auto-play turns all three items off.
    QTest::newRow("auto-play running, moves both ways") << middle << "Left Up Ctrl+Z AUTO"
                                                        << "undo off redo off hint off";
    QTest::newRow("auto-play switched off") << middle << "Left Up Ctrl+Z AUTO AUTO"
                                            << "undo on redo on hint on";
    // Right slides 7 out of the way and the first Left brings it back. The second Left slides 8
    // home and finishes the board.
    QTest::newRow("finished by hand") << "1 2 3 / 4 5 6 / 7 0 8"
                                      << "Right Left Left"
                                      << "undo off redo off hint off";
    // Right moves the board two moves from the goal, and two hints finish it.
    QTest::newRow("finished by a hint") << "1 2 3 / 4 5 6 / 7 0 8"
                                        << "Right H H"
                                        << "undo off redo off hint off";
    QTest::newRow("new board after the finish") << "1 2 3 / 4 5 6 / 7 0 8"
                                                << "Left deal"
                                                << "undo off redo off hint on";
}

// Undo, Redo and Hint are live exactly while the direction buttons are, Undo and Redo only with
// a move to take; the keys do nothing while an item is off.
void UndoTest::itemsFollowTheButtons()
{
    QFETCH(QString, board);
    QFETCH(QString, actions);
    QTemporaryDir folder;
    WindowHarness h;
    // An empty board column leaves the window with no board shown.
    if (!board.isEmpty())
        h.Show(3, 3, qPrintable(board));
    // AUTO is handled here because Play's "auto" needs a tick count. Each other word is sent to
    // Play on its own.
    for (const QString& step : actions.split(' ', Qt::SkipEmptyParts)) {
        if (step == "AUTO")
            Probe(h.form).AutoButton->click();
        else
            Play(h, step, folder);
    }
    // Taken after the setup, so the keys typed below can be checked for having changed nothing.
    const std::string before = BoardText(h.g());
    const std::int16_t moves = h.g().MoveCount;

    QTEST(MoveItemsState(h.form), "items");
    QVERIFY(Probe(h.form).MoveMenu->isEnabled());
    const bool live = Probe(h.form).HintItem->isEnabled();
    // Hint is live exactly when the Left button is both visible and enabled.
    QCOMPARE(live, !Probe(h.form).LeftButton->isHidden() && Probe(h.form).LeftButton->isEnabled());
    // With every item off, each key (including Ctrl+Y and H) must leave the board and the count as
    // they were.
    if (!Probe(h.form).UndoItem->isEnabled() && !Probe(h.form).RedoItem->isEnabled() && !live) {
        Play(h, "Ctrl+Z Ctrl+Shift+Z Ctrl+Y H", folder);
        QCOMPARE(BoardText(h.g()), before);
        QCOMPARE(h.g().MoveCount, moves);
    }
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
