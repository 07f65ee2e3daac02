// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: the arrow keys on the board, Enter and Escape in the Custom window and the About
// box, and Ctrl+X from every window. Every key is a real key event to the active window.
#include "tests/ui/key_presses.h"

#include "ui/windows/about_window.h"
#include "ui/windows/custom_size_window.h"
#include "ui/windows/help_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// Looks up a direction button by its caption, one of "L", "R", "U" or "D" as the data rows write
// them, and returns nullptr when no button carries that caption.
QPushButton* DirectionButton(MainWindow& form, const QString& caption)
{
    for (QPushButton* button :
        {Probe(form).LeftButton, Probe(form).RightButton, Probe(form).UpButton, Probe(form).DownButton})
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Everything a move changes on the window, as one text.
QString Outcome(WindowHarness& h)
{
    // Lists every tile but the blank with its place in twips. On a 3 x 3 board the loop runs over
    // tiles 1 to 8, so two windows that agree here have also finished drawing the same slides.
    QString tiles;
    for (int tile = 1; tile < h.g().NumCols * h.g().NumRows; ++tile)
        tiles += QStringLiteral(" %1@%2,%3")
                     .arg(tile)
                     .arg(h.form.Board().TileTwips(tile).x())
                     .arg(h.form.Board().TileTwips(tile).y());
    // One string holds the board, the count, the shown count, the solver, the boxes and the tiles,
    // so a single QCOMPARE between two windows shows every difference at once. The solver is
    // tested in order: reset first, then the mark DirtySolver left ("kept"), and anything else is
    // "changed".
    return QStringLiteral("%1 | moves %2 shown %3 | solver %4 | boxes %5 |%6")
        .arg(QString::fromStdString(BoardText(h.g())))
        .arg(h.g().MoveCount)
        .arg(Probe(h.form).MoveCountField->text())
        .arg(SolverIsReset(h.g())   ? "reset"
             : SolverIsDirty(h.g()) ? "kept"
                                    : "changed")
        .arg(h.boxes.size())
        .arg(tiles);
}

// Runs the pending deferred deletions now, so a window a key closed and queued for deletion is
// gone, and the QPointer checks that follow see null.
void CloseDeletedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each *_data slot fills the rows that QtTest feeds, one at a time, to the slot of the same name
// without the suffix.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void arrowIsAClickOfItsButton_data();
    void arrowIsAClickOfItsButton();
    void arrowsMoveTheBlank_data();
    void arrowsMoveTheBlank();
    void arrowsDeadWithTheirButtons_data();
    void arrowsDeadWithTheirButtons();
    void arrowsWhateverHasTheFocus_data();
    void arrowsWhateverHasTheFocus();
    void heldKeyRepeats();
    void customKeys_data();
    void customKeys();
    void aboutKeys_data();
    void aboutKeys();
    void exitFromEveryWindow_data();
    void exitFromEveryWindow();
    void exitFromAMessageBox_data();
    void exitFromAMessageBox();
    void ctrlXCutsInTheFileName();
};

// Each row gives the starting board, the key as Type names it, the caption of the button it must
// equal, and the board expected after. A key slides the tile beside the blank the key's way: Left
// on the middle board moves tile 5 left, giving "4 5 0".
void KeyboardTest::arrowIsAClickOfItsButton_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    // The blank is in the centre, so every direction has a tile to slide and none is refused.
    const char* middle = "1 2 3 / 4 0 5 / 6 7 8";
    QTest::newRow("Left") << middle << "Left"
                          << "L"
                          << "1 2 3 / 4 5 0 / 6 7 8";
    QTest::newRow("Right") << middle << "Right"
                           << "R"
                           << "1 2 3 / 0 4 5 / 6 7 8";
    QTest::newRow("Up") << middle << "Up"
                        << "U"
                        << "1 2 3 / 4 7 5 / 6 0 8";
    QTest::newRow("Down") << middle << "Down"
                          << "D"
                          << "1 0 3 / 4 2 5 / 6 7 8";
    // The keypad arrows are meant to click the same buttons as the main arrows, with the same
    // boards after.
    QTest::newRow("keypad Left") << middle << "KpLeft"
                                 << "L"
                                 << "1 2 3 / 4 5 0 / 6 7 8";
    QTest::newRow("keypad Right") << middle << "KpRight"
                                  << "R"
                                  << "1 2 3 / 0 4 5 / 6 7 8";
    QTest::newRow("keypad Up") << middle << "KpUp"
                               << "U"
                               << "1 2 3 / 4 7 5 / 6 0 8";
    QTest::newRow("keypad Down") << middle << "KpDown"
                                 << "D"
                                 << "1 0 3 / 4 2 5 / 6 7 8";
    // Refused at the edge: nothing moves, but the solver is reset as by the button.
    QTest::newRow("Left, blank in the rightmost column") << "1 2 3 / 4 5 0 / 7 8 6"
                                                         << "Left"
                                                         << "L"
                                                         << "1 2 3 / 4 5 0 / 7 8 6";
    // No tile stands left of a blank in column 1, so Right is refused and the board is unchanged.
    QTest::newRow("Right, blank in column 1") << "1 2 3 / 0 5 6 / 4 7 8"
                                              << "Right"
                                              << "R"
                                              << "1 2 3 / 0 5 6 / 4 7 8";
    QTest::newRow("Up, blank in the bottom row") << "1 2 3 / 4 5 6 / 7 0 8"
                                                 << "Up"
                                                 << "U"
                                                 << "1 2 3 / 4 5 6 / 7 0 8";
    QTest::newRow("Down, blank in the top row") << "1 0 3 / 4 2 6 / 7 5 8"
                                                << "Down"
                                                << "D"
                                                << "1 0 3 / 4 2 6 / 7 5 8";
    // The move that solves the board finishes it with the same congratulation.
    QTest::newRow("Left, the solving move") << "1 2 3 / 4 5 6 / 7 0 8"
                                            << "Left"
                                            << "L"
                                            << "1 2 3 / 4 5 6 / 7 8 0";
    QTest::newRow("Up, the solving move") << "1 2 3 / 4 5 0 / 7 8 6"
                                          << "Up"
                                          << "U"
                                          << "1 2 3 / 4 5 6 / 7 8 0";
}

// The key and the button, each on a window of its own from the same board: everything a move
// touches comes out the same, the count, the tiles' places, the solver and the message.
void KeyboardTest::arrowIsAClickOfItsButton()
{
    QFETCH(QString, board);
    QFETCH(QString, key);
    QFETCH(QString, button);
    WindowHarness clicked;
    // Both windows start at Moves 6. A refused move must leave that count as it is, and a move
    // that is taken adds one on both windows alike.
    clicked.Show(3, 3, qPrintable(board), 6);
    // The mark is set before the move, so Outcome can tell a reset caused by the move from a
    // solver that was never touched.
    DirtySolver(clicked.g());
    // The click needs no active window. The typed window, below, must be activated because keys go
    // to the active window.
    DirectionButton(clicked.form, button)->click();
    WindowHarness typed;
    typed.Show(3, 3, qPrintable(board), 6);
    DirtySolver(typed.g());
    QVERIFY(Activate(&typed.form));

    Type(key);

    QTEST(QString::fromStdString(BoardText(typed.g())), "after");
    // The comparison covers every field of Outcome, the tiles' twips among them, so the key and
    // the button must also end their animations in the same places.
    QCOMPARE(Outcome(typed), Outcome(clicked));
    QVERIFY(SolverIsReset(typed.g()));
    QCOMPARE(MoveButtonsState(typed.form), MoveButtonsState(clicked.form));
    QCOMPARE(DisabledItems(typed.form), DisabledItems(clicked.form));
    // Only the rows that solve the board raise a box.
    if (!clicked.boxes.empty()) {
        QCOMPARE(int(typed.boxes.size()), 1);
        QCOMPARE(typed.boxes[0].Title, QString("Congratulations"));
        QCOMPARE(typed.boxes[0].MoveButtons, QString("disabled"));
    }
}

// With the option on, a key names the way the blank goes, so the "button" column holds the
// opposite caption. Left on the middle board moves the blank left: tile 4 slides right, giving "0
// 4 5".
void KeyboardTest::arrowsMoveTheBlank_data()
{
    QTest::addColumn<bool>("blankArrows");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::newRow("off, Left") << false << "Left"
                               << "L"
                               << "1 2 3 / 4 5 0 / 6 7 8";
    QTest::newRow("off, Up") << false << "Up"
                             << "U"
                             << "1 2 3 / 4 7 5 / 6 0 8";
    QTest::newRow("on, Left") << true << "Left"
                              << "R"
                              << "1 2 3 / 0 4 5 / 6 7 8";
    QTest::newRow("on, Right") << true << "Right"
                               << "L"
                               << "1 2 3 / 4 5 0 / 6 7 8";
    QTest::newRow("on, Up") << true << "Up"
                            << "D"
                            << "1 0 3 / 4 2 5 / 6 7 8";
    QTest::newRow("on, Down") << true << "Down"
                              << "U"
                              << "1 2 3 / 4 7 5 / 6 0 8";
    QTest::newRow("on, keypad Left") << true << "KpLeft"
                                     << "R"
                                     << "1 2 3 / 0 4 5 / 6 7 8";
}

// With the blank's arrows, a key is the click of the opposite button: the blank goes the key's
// way. The buttons themselves keep their meaning either way.
void KeyboardTest::arrowsMoveTheBlank()
{
    QFETCH(bool, blankArrows);
    QFETCH(QString, key);
    QFETCH(QString, button);
    const char* middle = "1 2 3 / 4 0 5 / 6 7 8";
    WindowHarness clicked;
    // The option is set before Show on both windows, so it holds from the board's first move.
    Probe(clicked.form).ArrowsMoveBlankItem->setChecked(blankArrows);
    clicked.Show(3, 3, middle);
    DirectionButton(clicked.form, button)->click();
    WindowHarness typed;
    Probe(typed.form).ArrowsMoveBlankItem->setChecked(blankArrows);
    typed.Show(3, 3, middle);
    QVERIFY(Activate(&typed.form));

    Type(key);

    QTEST(QString::fromStdString(BoardText(typed.g())), "after");
    // The clicked window must reach the same board, which shows that a button keeps its meaning
    // whether or not the option is on.
    QTEST(QString::fromStdString(BoardText(clicked.g())), "after");
    QCOMPARE(Outcome(typed), Outcome(clicked));
}

void KeyboardTest::arrowsDeadWithTheirButtons_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no board") << "no board";
    QTest::newRow("auto-play running") << "auto-play running";
    QTest::newRow("finished by hand") << "finished by hand";
    QTest::newRow("finished by auto-play") << "finished by auto-play";
}

// Whenever the buttons are hidden or disabled, no arrow moves a tile or resets the solver.
void KeyboardTest::arrowsDeadWithTheirButtons()
{
    QFETCH(QString, state);
    WindowHarness h;
    // Moves starts at 3, so an arrow taken by mistake would show as a change of count in Outcome.
    if (state != "no board")
        h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8", 3);
    // Left on "7 0 8" solves this board, so the game is finished by hand.
    if (state == "finished by hand")
        Probe(h.form).LeftButton->click();
    // Both auto-play rows start the play here; only the finished row goes on to tick it to the
    // solve.
    if (state.contains("auto-play"))
        Probe(h.form).AutoButton->click();
    if (state == "finished by auto-play")
        h.TickUntilSolved(500);
    QVERIFY(Activate(&h.form));
    // The mark is set after every state is reached, so only the keys below could reset it.
    DirtySolver(h.g());
    const QString before = Outcome(h);

    // All eight keys are tried, the keypad arrows among them.
    for (const QString key : {"Left", "Right", "Up", "Down", "KpLeft", "KpRight", "KpUp", "KpDown"})
        Type(key);

    // Outcome must be unchanged: the board, the count, the tiles' twips and the number of boxes.
    QCOMPARE(Outcome(h), before);
    QVERIFY(SolverIsDirty(h.g()));
}

void KeyboardTest::arrowsWhateverHasTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("a tile") << "a tile";
    QTest::newRow("AUTO") << "AUTO";
    QTest::newRow("the board") << "the board";
}

// None of the window's controls takes the focus by itself, but whichever has it, the keys play.
void KeyboardTest::arrowsWhateverHasTheFocus()
{
    QFETCH(QString, focus);
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    QVERIFY(Activate(&h.form));
    // The "nothing" row leaves the focus where activation put it. The "the board" row gives the
    // focus to the central widget.
    QWidget* target = focus == "a tile"      ? static_cast<QWidget*>(Probe(h.form).TileButtons[7])
                      : focus == "AUTO"      ? static_cast<QWidget*>(Probe(h.form).AutoButton)
                      : focus == "the board" ? h.form.centralWidget()
                                             : nullptr;
    if (target != nullptr) {
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // Traced from "4 0 5": Left gives "4 5 0", Up gives "4 5 8 / 6 7 0", Right gives "6 0 7", Down
    // gives "4 0 8 / 6 5 7", and Down again gives "1 0 3 / 4 2 8". That is five moves and no
    // refusal.
    for (const QString key : {"Left", "Up", "Right", "Down", "Down"})
        Type(key);

    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("1 0 3 / 4 2 8 / 6 5 7"));
    QCOMPARE(h.g().MoveCount, std::int16_t(5));
    QVERIFY(TilesOnTheirCells(h.form));
}

// A held key: the first press and each repeat is one press of the button, and Moves keeps pace
// with the board; at the edge the repeats go on being refused.
void KeyboardTest::heldKeyRepeats()
{
    WindowHarness h;
    // The blank starts in the top-left corner of a row four wide. Three Lefts carry it to the end
    // of the row, and the two repeats after that are refused.
    h.Show(4, 3, "0 1 2 3 / 4 5 6 7 / 8 9 10 11");
    QVERIFY(Activate(&h.form));
    const QStringList boards{"1 0 2 3 / 4 5 6 7 / 8 9 10 11", "1 2 0 3 / 4 5 6 7 / 8 9 10 11",
        "1 2 3 0 / 4 5 6 7 / 8 9 10 11", "1 2 3 0 / 4 5 6 7 / 8 9 10 11", "1 2 3 0 / 4 5 6 7 / 8 9 10 11"};

    // The key is pressed once, repeated through TypeRepeat, and released only after the loop, as a
    // held key would be.
    const QKeyCombination left = KeyOf("Left");
    QTest::keyPress(KeyReceiver(), left.key());
    for (int press = 0; press < boards.size(); ++press) {
        if (press > 0)
            TypeRepeat("Left");
        // One move for each press up to the edge: presses 0, 1 and 2 give 1, 2 and 3 moves, and
        // presses 3 and 4 stay at 3.
        const int moves = std::min(press + 1, 3);
        QCOMPARE(QString::fromStdString(BoardText(h.g())), boards[press]);
        QCOMPARE(h.g().MoveCount, std::int16_t(moves));
        QCOMPARE(Probe(h.form).MoveCountField->text(), QString::number(moves));
    }
    QTest::keyRelease(KeyReceiver(), left.key());
    QVERIFY(TilesOnTheirCells(h.form));
}

// Three keys for each of three focus targets make nine rows. "Enter" is the keypad Enter and
// "Return" the main one.
void KeyboardTest::customKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("deals");
    for (const QString focus : {"columns", "rows", "GO"}) {
        QTest::addRow("Return, focus on %s", qPrintable(focus)) << "Return" << focus << true;
        QTest::addRow("keypad Enter, focus on %s", qPrintable(focus)) << "Enter" << focus << true;
        QTest::addRow("Escape, focus on %s", qPrintable(focus)) << "Escape" << focus << false;
    }
}

// Enter is GO wherever the focus is; Escape closes the window as its close box does.
void KeyboardTest::customKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, focus);
    QFETCH(bool, deals);
    WindowHarness h;
    // Moves starts at 4, so a cancelled window leaves 4 and the same board, while a new deal
    // starts again at 0.
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8", 4);
    Probe(h.form).CustomSizeItem->trigger();
    QPointer<CustomSizeWindow> custom = h.form.findChild<CustomSizeWindow*>();
    QVERIFY(Activate(custom));
    // 5 x 4 differs from the 3 x 3 on show, so a deal that happened can be told from one that did
    // not.
    Probe(custom).ColumnsList->setCurrentIndex(Probe(custom).ColumnsList->findText("5"));
    Probe(custom).RowsList->setCurrentIndex(Probe(custom).RowsList->findText("4"));
    QWidget* target = focus == "columns" ? static_cast<QWidget*>(Probe(custom).ColumnsList)
                      : focus == "rows"  ? static_cast<QWidget*>(Probe(custom).RowsList)
                                         : Probe(custom).GoButton;
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    Type(key);
    CloseDeletedWindows();

    // The QPointer is null only if the window was deleted; being hidden would not do.
    QVERIFY(!custom);
    QCOMPARE(int(h.g().NumCols), deals ? 5 : 3);
    QCOMPARE(int(h.g().NumRows), deals ? 4 : 3);
    QCOMPARE(h.g().MoveCount, std::int16_t(deals ? 0 : 4));
    if (!deals)
        QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("1 2 3 / 4 0 5 / 6 7 8"));
    QVERIFY(h.form.isVisible());
}

void KeyboardTest::aboutKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
}

// All three keys close the About box, and the main window stays open.
void KeyboardTest::aboutKeys()
{
    QFETCH(QString, key);
    WindowHarness h;
    Probe(h.form).AboutItem->trigger();
    QPointer<AboutWindow> about = h.form.findChild<AboutWindow*>();
    QVERIFY(Activate(about));

    Type(key);
    CloseDeletedWindows();

    QVERIFY(!about);
    QVERIFY(h.form.isVisible());
}

void KeyboardTest::exitFromEveryWindow_data()
{
    // The "active" column is a key into the table of windows built in the test. "About auto"
    // activates About while auto-play runs.
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("withCustom");
    QTest::addColumn<bool>("withAbout");
    QTest::addColumn<bool>("withHelp");
    QTest::newRow("main window alone") << "main" << false << false << false;
    QTest::newRow("main window, the others open") << "main" << true << true << true;
    QTest::newRow("Custom") << "Custom" << true << false << false;
    QTest::newRow("Custom, About open too") << "Custom" << true << true << false;
    QTest::newRow("About") << "About" << false << true << false;
    QTest::newRow("About during auto-play") << "About auto" << false << true << false;
    QTest::newRow("Help, its page in focus") << "Help" << false << false << true;
}

// Ctrl+X from whichever window is active closes every window of the program.
void KeyboardTest::exitFromEveryWindow()
{
    QFETCH(QString, active);
    QFETCH(bool, withCustom);
    QFETCH(bool, withAbout);
    QFETCH(bool, withHelp);
    WindowHarness h;
    // The first size item gives the window a board, which AUTO in the "About auto" row needs in
    // order to run.
    Probe(h.form).SizeItems[0]->trigger();
    QPointer<CustomSizeWindow> custom;
    QPointer<AboutWindow> about;
    QPointer<HelpWindow> help;
    if (withCustom) {
        Probe(h.form).CustomSizeItem->trigger();
        custom = h.form.findChild<CustomSizeWindow*>();
    }
    if (withAbout) {
        Probe(h.form).AboutItem->trigger();
        about = h.form.findChild<AboutWindow*>();
    }
    if (withHelp) {
        Probe(h.form).HelpItem->trigger();
        help = h.form.findChild<HelpWindow*>();
    }
    if (active.endsWith("auto"))
        Probe(h.form).AutoButton->click();
    // Windows a row did not open map to null; each row activates only a window it opened.
    const QHash<QString, QWidget*> windows{{"main", &h.form}, {"Custom", custom.data()}, {"About", about.data()},
        {"About auto", about.data()}, {"Help", help.data()}};
    QVERIFY(Activate(windows.value(active)));

    Type("Ctrl+X");
    CloseDeletedWindows();

    QVERIFY(!h.form.isVisible());
    // Ctrl+X must also stop auto-play, which matters in the row where it was running.
    QVERIFY(!Probe(h.form).AutoPlayTimer.isActive());
    QVERIFY(!custom);
    QVERIFY(!about);
    QVERIFY(!help);
}

void KeyboardTest::exitFromAMessageBox_data()
{
    // The answer column holds what Show must return once Ctrl+X has closed the box: Ok for the
    // message and No for the question.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("a message") << int(MessageStyle::InformationOk) << int(MessageAnswer::Ok);
    // Leaving is no consent: the file is not replaced.
    QTest::newRow("a question") << int(MessageStyle::QuestionYesNo) << int(MessageAnswer::No);
}

// A box blocks every other window of the program, yet Ctrl+X still leaves it: the box goes with
// the rest, answered as Escape would.
void KeyboardTest::exitFromAMessageBox()
{
    QFETCH(int, style);
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    QVERIFY(Activate(&h.form));
    bool typed = false;
    // The runner stands in for how the box is run. The queued call fires only once exec has
    // started the box's event loop, then activates the box and types Ctrl+X inside it.
    h.form.Messages().SetRunner([&typed](QMessageBox& box) {
        QTimer::singleShot(0, &box, [&typed, &box] {
            if (Activate(&box)) {
                Type("Ctrl+X");
                typed = true;
            }
        });
        // A box the key failed to close must not keep the test waiting.
        QTimer::singleShot(10000, &box, &QMessageBox::reject);
        // exec returns the pressed button as an int, and it is handed back as a StandardButton.
        return QMessageBox::StandardButton(box.exec());
    });

    // Show returns only when the runner does, that is, after the box has closed.
    const MessageAnswer answer = h.form.Messages().Show("Save game exists. Overwrite?", "Replace", MessageStyle(style));

    // This proves the key was typed inside the box, not that the box was closed some other way.
    QVERIFY(typed);
    QTEST(int(answer), "answer");
    QVERIFY(!h.form.isVisible());
}

// In a text field Ctrl+X is Cut, as everywhere on the desktop: the file dialog's name is cut,
// and the program stays.
void KeyboardTest::ctrlXCutsInTheFileName()
{
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    QVERIFY(Activate(&h.form));
    QString left;
    bool stayed = false;
    // Queued before SaveItem is triggered, because the trigger does not return until the file
    // dialog closes. The call runs inside the dialog's own loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        // A dialog the steps below fail to close must not keep the test waiting.
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        QVERIFY(Activate(dialog));
        // The field is found by the object name that Qt's own widget-based file dialog gives its
        // name edit.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setFocus();
        name->setText(QStringLiteral("sunday"));
        name->selectAll();
        // To the field, as the window system sends a key to the focus: shortcuts are asked first.
        QTest::keyClick(name, Qt::Key_X, Qt::ControlModifier);
        // The text and the visibility are read before the dialog is rejected, while the program is
        // still in the dialog.
        left = name->text();
        stayed = dialog->isVisible() && h.form.isVisible();
        dialog->reject();
    });
    Probe(h.form).SaveItem->trigger();

    // The field is left empty and the clipboard holds the name, so the key was taken as Cut and
    // not as exit.
    QCOMPARE(left, QString());
    QCOMPARE(QApplication::clipboard()->text(), QString("sunday"));
    QVERIFY(stayed);
    QVERIFY(h.form.isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
