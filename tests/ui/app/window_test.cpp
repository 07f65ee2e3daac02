// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menus, its message boxes, and Exit.
#include "tests/ui/window_harness.h"

#include "ui/windows/custom_size_window.h"
#include "ui/windows/win_details.h"

#include <QActionGroup>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void menus_data();
    void menus();
    void noTwoItemsShareAKey();
    void typeMenuChecksTheSizeInPlay_data();
    void typeMenuChecksTheSizeInPlay();
    void messageBoxes_data();
    void messageBoxes();
    void winDetails_data();
    void winDetails();
    void winBoxes_data();
    void winBoxes();
    void exitClosesEveryWindow_data();
    void exitClosesEveryWindow();
};

void WindowTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("FileMenu") << "&File"
                              << QStringList{"&New", "Deal from &Code\u2026", "&Restart", "", "&Open", "&Save",
                                     "S&tatistics", "Re&play Game\u2026", "&About", "e&Xit"};
    QTest::newRow("EditMenu") << "&Edit" << QStringList{"&Copy Deal Code", "Copy &Game", "&Paste Game"};
    // Each size's access key is its last digit, and the "×" is a multiplication sign.
    QTest::newRow("TypeMenu") << "&Type"
                              << QStringList{"Custom", "&3 \u00D7 3", "&4 \u00D7 4", "&5 \u00D7 5", "&6 \u00D7 6",
                                     "&7 \u00D7 7", "&8 \u00D7 8", "&9 \u00D7 9", "1&0 \u00D7 10"};
    QTest::newRow("SpeedMenu") << "&Speed" << QStringList{"X 0.&5", "X &1", "X &2", "X &4"};
    QTest::newRow("ViewMenu") << "&View" << QStringList{"&Classic", "&Modern", "", "Colours", "Tiles", "Sound"};
    QTest::newRow("HelpMenu") << "&Help" << QStringList{"Tilvane &Help", "&About Tilvane"};
}

void WindowTest::menus()
{
    QFETCH(QStringList, captions);
    WindowHarness h;
    const QHash<QString, QMenu*> menus{{"FileMenu", Probe(h.form).FileMenu}, {"EditMenu", Probe(h.form).EditMenu},
        {"TypeMenu", Probe(h.form).TypeMenu}, {"SpeedMenu", Probe(h.form).SpeedMenu},
        {"ViewMenu", Probe(h.form).ViewMenu}, {"HelpMenu", Probe(h.form).HelpMenu}};
    QMenu* menu = menus.value(QTest::currentDataTag());
    QTEST(menu->title(), "menu");
    QStringList shown;
    for (const QAction* item : menu->actions())
        shown << item->text();
    QCOMPARE(shown, captions);
    QCOMPARE(Probe(h.form).ExitItem->shortcut(), QKeySequence("Ctrl+X"));
    // Help is the last menu, at the end where players look for it.
    QCOMPARE(h.form.menuBar()->actions().last(), Probe(h.form).HelpMenu->menuAction());
    QCOMPARE(Probe(h.form).HelpItem->shortcut(), QKeySequence(Qt::Key_F1));
    // Edit stands right after File, where every desktop program has it, with Copy on the desktop's key.
    QCOMPARE(h.form.menuBar()->actions().value(1), Probe(h.form).EditMenu->menuAction());
    QCOMPARE(Probe(h.form).CopyDealCodeItem->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(Probe(h.form).CopyGameItem->shortcut(), QKeySequence("Ctrl+Shift+C"));
    QCOMPARE(Probe(h.form).PasteGameItem->shortcut(), QKeySequence("Ctrl+Shift+V"));
}

// A key two items share would reach neither: Qt calls the press ambiguous.
void WindowTest::noTwoItemsShareAKey()
{
    WindowHarness h;
    QHash<QKeySequence, QString> owners;
    for (const QAction* item : h.form.findChildren<QAction*>())
        for (const QKeySequence& key : item->shortcuts()) {
            QVERIFY2(!owners.contains(key),
                qPrintable(QStringLiteral("%1: %2 and %3").arg(key.toString(), owners.value(key), item->text())));
            owners.insert(key, item->text());
        }
    QVERIFY(owners.contains(QKeySequence("Ctrl+Shift+V")));
}

namespace {

// A board of the size one move from the goal: the last tile left of its cell.
QString NearlySolvedText(int cols, int rows)
{
    QStringList cells;
    for (int number = 1; number < cols * rows - 1; ++number)
        cells << QString::number(number);
    cells << "0" << QString::number(cols * rows - 1);
    return cells.join(' ');
}

// One step of a table row: "4" chooses 4 × 4 in the Type menu, "5x3" deals that size as the
// Custom window does, "custom" opens the Custom window and closes it, and "open 3x4" shows a
// board of that size as an opened game would.
void TakeStep(WindowHarness& h, const QString& step)
{
    const int cols = step.section(' ', -1).section('x', 0, 0).toInt();
    const int rows = step.section(' ', -1).section('x', -1).toInt();
    if (step == "custom") {
        Probe(h.form).CustomSizeItem->trigger();
        FindOpenWindow<CustomSizeWindow>(h.form)->close();
    } else if (step.startsWith("open")) {
        h.Show(cols, rows, qPrintable(NearlySolvedText(cols, rows)));
    } else if (step.contains('x')) {
        h.form.Play().Deal(cols, rows);
    } else {
        Probe(h.form).SizeItems[std::size_t(cols - 3)]->trigger();
    }
}

} // namespace

// The check follows the board in play, whichever item was chosen: a listed size, Custom for
// another, none before the first board; choosing Custom and closing its window moves nothing.
void WindowTest::typeMenuChecksTheSizeInPlay_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("checked");
    QTest::newRow("start-up") << QStringList{} << "";
    QTest::newRow("3 x 3 dealt") << QStringList{"3"} << "&3 \u00D7 3";
    QTest::newRow("10 x 10 dealt") << QStringList{"10"} << "1&0 \u00D7 10";
    QTest::newRow("the same size again") << QStringList{"4", "4"} << "&4 \u00D7 4";
    QTest::newRow("a custom 5 x 3") << QStringList{"3", "5x3"} << "Custom";
    QTest::newRow("a custom 6 x 6 is listed") << QStringList{"6x6"} << "&6 \u00D7 6";
    QTest::newRow("Custom opened, then closed") << QStringList{"4", "custom"} << "&4 \u00D7 4";
    QTest::newRow("a 3 x 4 opened") << QStringList{"open 3x4"} << "Custom";
    QTest::newRow("a 5 x 5 opened") << QStringList{"3", "open 5x5"} << "&5 \u00D7 5";
}

void WindowTest::typeMenuChecksTheSizeInPlay()
{
    QFETCH(QStringList, steps);
    WindowHarness h;
    for (const QString& step : steps)
        TakeStep(h, step);

    const QAction* checked = Probe(h.form).SizeGroup->checkedAction();
    QTEST(checked == nullptr ? QString() : checked->text(), "checked");
}

void WindowTest::messageBoxes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("answer");
    const int ok = QMessageBox::Ok, yes = QMessageBox::Yes, no = QMessageBox::No, none = QMessageBox::NoButton;
    QTest::newRow("exclamation") << int(MessageStyle::ExclamationOk) << "Error reading"
                                 << "ALERT" << int(QMessageBox::Warning) << ok << none << ok << int(MessageAnswer::Ok);
    QTest::newRow("information") << int(MessageStyle::InformationOk) << "Completed"
                                 << "Auto Play" << int(QMessageBox::Information) << ok << none << ok
                                 << int(MessageAnswer::Ok);
    QTest::newRow("question, yes") << int(MessageStyle::QuestionYesNo) << "Save game exists. Overwrite?"
                                   << "Replace" << int(QMessageBox::Question) << (yes | no) << no << yes
                                   << int(MessageAnswer::Yes);
    QTest::newRow("question, no") << int(MessageStyle::QuestionYesNo) << "Save game exists. Overwrite?"
                                  << "Replace" << int(QMessageBox::Question) << (yes | no) << no << no
                                  << int(MessageAnswer::No);
    QTest::newRow("question, closed") << int(MessageStyle::QuestionYesNo) << "Save game exists. Overwrite?"
                                      << "Replace" << int(QMessageBox::Question) << (yes | no) << no << none
                                      << int(MessageAnswer::No);
}

void WindowTest::messageBoxes()
{
    QFETCH(int, style);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, pressed);
    WindowHarness h;
    h.Answer = QMessageBox::StandardButton(pressed);

    const MessageAnswer answer = h.form.Messages().Show(text.toStdString(), title.toStdString(), MessageStyle(style));

    QTEST(int(answer), "answer");
    QCOMPARE(int(h.boxes.size()), 1);
    const ShownBox& box = h.boxes.front();
    QCOMPARE(box.Text, text);
    QCOMPARE(box.Title, title);
    QTEST(int(box.Icon), "icon");
    QTEST(int(box.Buttons), "buttons");
    QTEST(int(box.DefaultButton), "defaultButton");
    QCOMPARE(box.Owner, &h.form);
    QVERIFY(box.Modal);
}

void WindowTest::winDetails_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("best");
    QTest::addColumn<QString>("details");
    QTest::newRow("Best not known") << 24 << -1 << "Solved in 24 moves.";
    QTest::newRow("Best matched") << 22 << 22 << "Solved in 22 moves.\nThat is the fewest possible.";
    QTest::newRow("above Best") << 24 << 22 << "Solved in 24 moves.\nThe fewest possible is 22.";
    QTest::newRow("one move, the fewest") << 1 << 1 << "Solved in one move.\nThat is the fewest possible.";
    // A start that changed under Best is never told it beat the fewest possible.
    QTest::newRow("below Best") << 20 << 22 << "Solved in 20 moves.\nThat is the fewest possible.";
    QTest::newRow("none since the start") << 0 << 0 << "Solved in 0 moves.\nThat is the fewest possible.";
}

void WindowTest::winDetails()
{
    QFETCH(int, moves);
    QFETCH(int, best);
    QTEST(PlayerWinDetails(moves, best), "details");
}

void WindowTest::winBoxes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("details");
    QTest::newRow("by hand, the fewest") << "fewest"
                                         << "Congratulations"
                                         << "Solved in 2 moves.\nThat is the fewest possible.\nTime: 1.500 s\n"
                                            "Speed: 1.33 tiles a second";
    QTest::newRow("by hand, a detour") << "detour"
                                       << "Congratulations"
                                       << "Solved in 4 moves.\nThe fewest possible is 2.\nTime: 4.500 s\n"
                                          "Speed: 0.89 tiles a second";
    QTest::newRow("by auto-play") << "auto"
                                  << "Auto Play"
                                  << "The computer made 2 moves.";
    QTest::newRow("by a hint") << "hint"
                               << "Auto Play"
                               << "Solved in 2 moves, the last of them a hint.";
}

// The win, however it comes: "Completed" first, what happened under it, and a box wide enough
// for its title. The player's moves come a second and a half apart on the game's clock.
void WindowTest::winBoxes()
{
    QFETCH(QString, how);
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    static std::uint64_t now = 0;
    h.form.Record().Clock.Read = [] { return now; };
    const auto playAfterAWhile = [&h](SlideWay way) {
        now += 1500;
        h.form.Play().PlayMove(way);
    };
    QVERIFY(QTest::qWaitFor([&] { return Probe(h.form).BestField->text() == "2"; }, 60000));
    if (how == "fewest") {
        playAfterAWhile(SlideWay::Left);
        playAfterAWhile(SlideWay::Left);
    } else if (how == "detour") {
        for (const SlideWay way : {SlideWay::Left, SlideWay::Right, SlideWay::Left, SlideWay::Left})
            playAfterAWhile(way);
    } else if (how == "auto") {
        Probe(h.form).AutoButton->click();
        h.TickUntilSolved(10);
    } else {
        h.form.Play().PlayMove(SlideWay::Left);
        h.form.Play().Hint();
    }

    QCOMPARE(int(h.boxes.size()), 1);
    const ShownBox& box = h.boxes.front();
    QCOMPARE(box.Text, QString("Completed"));
    QTEST(box.Title, "title");
    QTEST(box.Details, "details");
    // The title bar holds the title and, beside it, the window menu and close button at least.
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    QVERIFY(box.Width >= titleFont.horizontalAdvance(box.Title) + 4 * titleFont.height());
}

void WindowTest::exitClosesEveryWindow_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("e&Xit") << false;
    QTest::newRow("Ctrl+X") << true;
}

// A secondary window stands in for the Custom and About windows, which belong to MainWindow.
void WindowTest::exitClosesEveryWindow()
{
    QFETCH(bool, byShortcut);
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    auto* secondary = new QWidget(&h.form, Qt::Window);
    secondary->show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));

    if (byShortcut) {
        h.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.form));
        // Through the window system, as a real key press comes, so that the shortcut map sees it.
        QTest::keyClick(h.form.windowHandle(), Qt::Key_X, Qt::ControlModifier);
    } else {
        Probe(h.form).ExitItem->trigger();
    }

    QVERIFY(!h.form.isVisible());
    QVERIFY(!secondary->isVisible());
    QVERIFY(!Probe(h.form).SplashTimer.isActive());
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
