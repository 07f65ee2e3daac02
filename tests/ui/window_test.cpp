// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menus, its message boxes, and Exit.
#include "window_harness.h"

#include <QMenu>

// Qt Test runs each private slot as a test function, and a slot with a matching _data slot runs
// once per row that slot adds, with QFETCH and QTEST reading that row's columns by name.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void menus_data();
    void menus();
    void messageBoxes_data();
    void messageBoxes();
    void exitClosesEveryWindow_data();
    void exitClosesEveryWindow();
};

void WindowTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    // The empty caption is the expected text of an action with no text, such as a separator,
    // between Restart and Open.
    QTest::newRow("FileMenu") << "&File" << QStringList{"&New", "&Restart", "", "&Open", "&Save", "&About", "e&Xit"};
    QTest::newRow("TypeMenu") << "&Type"
                             << QStringList{"Custom", "3 X 3", "4 X 4", "5 X 5", "6 X 6", "7 X 7", "8 X 8", "9 X 9",
                                    "10 X 10"};
    QTest::newRow("SpeedMenu") << "&Speed" << QStringList{"X 0.5", "X 1", "X 2", "X 4"};
}

// The data tag doubles as the key into the hash below, so a new row needs a matching entry, or
// value() gives a null menu.
void WindowTest::menus()
{
    QFETCH(QStringList, captions);
    WindowHarness h;
    const QHash<QString, QMenu*> menus{{"FileMenu", h.form.Actions().FileMenu}, {"TypeMenu", h.form.Actions().TypeMenu}, {"SpeedMenu", h.form.Actions().SpeedMenu}};
    QMenu* menu = menus.value(QTest::currentDataTag());
    // QTEST reads the "menu" column itself, so no QFETCH is needed for it.
    QTEST(menu->title(), "menu");
    QStringList shown;
    for (const QAction* item : menu->actions())
        shown << item->text();
    QCOMPARE(shown, captions);
    // The Exit item's key is checked in every row, not only in the File row.
    QCOMPARE(h.form.Actions().ExitItem->shortcut(), QKeySequence("Ctrl+X"));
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
    // The enums are held as ints so that Yes and No can be or-ed into one buttons value and passed
    // through int columns.
    const int ok = QMessageBox::Ok, yes = QMessageBox::Yes, no = QMessageBox::No, none = QMessageBox::NoButton;
    QTest::newRow("exclamation") << int(MessageStyle::ExclamationOk) << "Error reading" << "ALERT"
                                 << int(QMessageBox::Warning) << ok << none << ok << int(MessageAnswer::Ok);
    QTest::newRow("information") << int(MessageStyle::InformationOk) << "Completed" << "Auto Play"
                                 << int(QMessageBox::Information) << ok << none << ok << int(MessageAnswer::Ok);
    QTest::newRow("question, yes") << int(MessageStyle::QuestionYesNo) << "Save game exists. Overwrite?" << "Replace"
                                   << int(QMessageBox::Question) << (yes | no) << no << yes << int(MessageAnswer::Yes);
    QTest::newRow("question, no") << int(MessageStyle::QuestionYesNo) << "Save game exists. Overwrite?" << "Replace"
                                  << int(QMessageBox::Question) << (yes | no) << no << no << int(MessageAnswer::No);
    // A pressed value of NoButton stands for the box being closed without a button, and the answer
    // expected then is No.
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
    // The harness's runner records each box and returns Answer in place of showing it, so Answer
    // must be set before Show is called.
    h.Answer = QMessageBox::StandardButton(pressed);

    const MessageAnswer answer = h.form.Messages().Show(text.toStdString(), title.toStdString(), MessageStyle(style));

    QTEST(int(answer), "answer");
    // Exactly one recorded box means Show asks once and does not repeat the question.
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
    // Index 0 is the 3 x 3 item, the first of the sizes that DisabledItems numbers from 3, so Exit
    // is tried with a board dealt.
    h.form.Actions().SizeItems[0]->trigger();
    // Qt::Window makes the child a separate top-level window, while the main window still owns it.
    auto* secondary = new QWidget(&h.form, Qt::Window);
    secondary->show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));

    if (byShortcut) {
        // A shortcut of the default window context fires only in the active window, so the test
        // waits until the main window is active.
        h.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.form));
        // Through the window system, as a real key press comes, so that the shortcut map sees it.
        QTest::keyClick(h.form.windowHandle(), Qt::Key_X, Qt::ControlModifier);
    } else {
        h.form.Actions().ExitItem->trigger();
    }

    QVERIFY(!h.form.isVisible());
    QVERIFY(!secondary->isVisible());
    // Exit must also stop the splash timer, so that no tick comes after the window is gone.
    QVERIFY(!h.form.Splash().SplashTimer.isActive());
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
