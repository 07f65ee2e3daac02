// SPDX-License-Identifier: GPL-3.0-or-later
// The Custom window and the About box: dealing from Custom, one window of each at a time, both
// usable while auto-play runs, and their layout in twips.
#include "tests/ui/window_harness.h"

#include "ui/art/drawn_picture.h"
#include "ui/layout/twips.h"
#include "ui/windows/about_window.h"
#include "ui/windows/custom_size_window.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>

namespace {

// A closed window is deleted by the event loop, which the tests stand in for.
void DeleteClosedWindows()
{
    // Widgets that call deleteLater wait for a DeferredDelete event, and delivering those events
    // here deletes them at once, so a QPointer to one reads null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// findChild searches every descendant and returns null when the trigger made no Custom window.
CustomSizeWindow* OpenCustom(WindowHarness& h)
{
    Probe(h.form).CustomSizeItem->trigger();
    return h.form.findChild<CustomSizeWindow*>();
}

AboutWindow* OpenAbout(WindowHarness& h)
{
    Probe(h.form).AboutItem->trigger();
    return h.form.findChild<AboutWindow*>();
}

// The text has the same "cols x rows" form that Choose takes, so a choice read here can be passed
// back to Choose.
QString Choice(const CustomSizeWindow& custom)
{
    return Probe(custom).ColumnsList->currentText() + " x " + Probe(custom).RowsList->currentText();
}

// "untouched" leaves the lists as they were; otherwise the texts of the two items to pick.
void Choose(CustomSizeWindow& custom, const QString& choice)
{
    // The untouched case leaves both lists at whatever they showed when the window opened.
    if (choice == "untouched")
        return;
    // Each list is set to the item whose text matches; findText returns -1 for a size not listed,
    // which leaves that list with no current item.
    const QStringList sizes = choice.split(" x ");
    Probe(custom).ColumnsList->setCurrentIndex(Probe(custom).ColumnsList->findText(sizes[0]));
    Probe(custom).RowsList->setCurrentIndex(Probe(custom).RowsList->findText(sizes[1]));
}

// Captions are compared with their '&' mnemonic markers removed, so "X 0.5" matches an item
// whatever letter it underlines; the result is null when no caption matches.
QAction* FindSpeedItem(MainWindow& form, const QString& caption)
{
    for (QAction* item : Probe(form).SpeedMenu->actions())
        if (item->text().remove('&') == caption)
            return item;
    return nullptr;
}

// Both twip values are converted at the widget's horizontal logical DPI, so width and height use
// the same scale.
QSize PixelSize(const QWidget& widget, double width, double height)
{
    const int dpi = widget.logicalDpiX();
    return {TwipsToPixels(width, dpi), TwipsToPixels(height, dpi)};
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void go_data();
    void go();
    void closeBoxDealsNothing_data();
    void closeBoxDealsNothing();
    void secondCustomKeepsChoice_data();
    void secondCustomKeepsChoice();
    void goDuringAutoPlay_data();
    void goDuringAutoPlay();
    void aboutOnceAtATime_data();
    void aboutOnceAtATime();
    void exitClosesDialogs_data();
    void exitClosesDialogs();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
};

// Expected window sizes are in twips, and each column or row beyond three adds 360: for 10 x 3 the
// width is 3960 + 7 × 360 = 6480, for 3 x 10 the height is 3600 + 7 × 360 = 6120.
void DialogsTest::go_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("sizeLabel");
    // The size label uses a capital X, while the lists' choice text uses a lowercase x.
    QTest::newRow("untouched") << "untouched" << 3 << 3 << QSize(3960, 3600) << "3 X 3";
    QTest::newRow("10 x 3") << "10 x 3" << 10 << 3 << QSize(6480, 3600) << "10 X 3";
    QTest::newRow("3 x 10") << "3 x 10" << 3 << 10 << QSize(3960, 6120) << "3 X 10";
    QTest::newRow("4 x 9") << "4 x 9" << 4 << 9 << QSize(4320, 5760) << "4 X 9";
    QTest::newRow("10 x 10") << "10 x 10" << 10 << 10 << QSize(6480, 6120) << "10 X 10";
}

// GO deals on the main window and closes Custom; the next Custom starts at the size just dealt.
void DialogsTest::go()
{
    QFETCH(QString, choice);
    QFETCH(int, cols);
    QFETCH(int, rows);
    WindowHarness h;
    // The QPointer becomes null once the window is deleted, which lets the test check the
    // deletion.
    QPointer<CustomSizeWindow> custom = OpenCustom(h);
    QVERIFY(custom);
    Choose(*custom, choice);

    Probe(custom).GoButton->click();

    QTEST(int(h.g().NumCols), "cols");
    QTEST(int(h.g().NumRows), "rows");
    QTEST(QSize(h.form.Sizer().WindowWidthTwips(), h.form.Sizer().WindowHeightTwips()), "window");
    QTEST(Probe(h.form).SizeLabel->text(), "sizeLabel");
    QCOMPARE(VisibleTiles(h.form), cols * rows - 1);
    // A GO deal starts at move 0, with AUTO and Save ready.
    QCOMPARE(h.g().MoveCount, std::int16_t(0));
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("enabled AUTO"));
    QVERIFY(Probe(h.form).SaveItem->isEnabled());
    // GO only hides Custom; the window is deleted when the posted events are delivered.
    QVERIFY(custom->isHidden());
    DeleteClosedWindows();
    QVERIFY(!custom);

    CustomSizeWindow* next = OpenCustom(h);
    QVERIFY(next);
    // The next Custom opens on the size that GO just dealt, not on 3 x 3.
    QCOMPARE(Choice(*next), QStringLiteral("%1 x %2").arg(cols).arg(rows));
}

void DialogsTest::closeBoxDealsNothing_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("choice");
    // An empty board skips Show, so Custom is closed over the window's first state.
    QTest::newRow("no board yet") << ""
                                  << "7 x 5";
    QTest::newRow("4 x 3 game, untouched") << "1 2 3 4 / 5 6 0 7 / 9 10 11 8"
                                           << "untouched";
    QTest::newRow("3 x 3 game, 10 x 10 chosen") << "4 1 3 / 7 2 5 / 8 0 6"
                                                << "10 x 10";
}

void DialogsTest::closeBoxDealsNothing()
{
    QFETCH(QString, board);
    QFETCH(QString, choice);
    WindowHarness h;
    if (!board.isEmpty()) {
        // The size comes from the board text: "1 2 3 4 / 5 6 0 7 / 9 10 11 8" has two '/' and so 3
        // rows, and four numbers before the first '/' and so 4 columns.
        const int rows = int(board.count('/')) + 1;
        const int cols = int(board.section('/', 0, 0).split(' ', Qt::SkipEmptyParts).size());
        // Move count 5 is given so that the check below can tell whether closing Custom reset the
        // count.
        h.Show(cols, rows, qPrintable(board), 5);
    }
    const QString before = QString::fromStdString(BoardText(h.g()));
    const QSize window(h.form.Sizer().WindowWidthTwips(), h.form.Sizer().WindowHeightTwips());
    const int tiles = VisibleTiles(h.form);
    QPointer<CustomSizeWindow> custom = OpenCustom(h);
    Choose(*custom, choice);

    // close() returns true when the close is accepted, which is the same path as the close box.
    QVERIFY(custom->close());
    DeleteClosedWindows();

    QVERIFY(!custom);
    QCOMPARE(QString::fromStdString(BoardText(h.g())), before);
    QCOMPARE(QSize(h.form.Sizer().WindowWidthTwips(), h.form.Sizer().WindowHeightTwips()), window);
    QCOMPARE(VisibleTiles(h.form), tiles);
    QCOMPARE(h.g().MoveCount, std::int16_t(board.isEmpty() ? 0 : 5));
    // Every row expects 3 x 3, including the 4 x 3 board laid in by Show, so a board shown that
    // way does not set the size that the next Custom starts on.
    QCOMPARE(Choice(*OpenCustom(h)), QString("3 x 3"));
}

void DialogsTest::secondCustomKeepsChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("untouched") << "untouched";
    QTest::newRow("5 x 7") << "5 x 7";
    QTest::newRow("10 x 3") << "10 x 3";
}

// A second Custom brings the open window to the front, choice and all, rather than another one.
void DialogsTest::secondCustomKeepsChoice()
{
    QFETCH(QString, choice);
    WindowHarness h;
    CustomSizeWindow* custom = OpenCustom(h);
    Choose(*custom, choice);
    const QString chosen = Choice(*custom);
    // The main window is made active first, so the final wait shows that the second trigger raised
    // the existing Custom.
    h.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));

    Probe(h.form).CustomSizeItem->trigger();

    // The trigger must reuse the open window, leaving one Custom child with the choice unchanged.
    QCOMPARE(h.form.findChildren<CustomSizeWindow*>().size(), 1);
    QCOMPARE(h.form.findChild<CustomSizeWindow*>(), custom);
    QVERIFY(custom->isVisible());
    QCOMPARE(Choice(*custom), chosen);
    QVERIFY(QTest::qWaitForWindowActive(custom));
}

void DialogsTest::goDuringAutoPlay_data()
{
    // The interval column holds the timer interval, in milliseconds, expected after the speed in
    // speedAfter is chosen; speedBefore only sets the speed during the first run.
    QTest::addColumn<QString>("speedBefore");
    QTest::addColumn<QString>("speedAfter");
    QTest::addColumn<int>("interval");
    QTest::newRow("X 4, then X 0.5") << "X 4"
                                     << "X 0.5" << 360;
    QTest::newRow("X 0.5, then X 4") << "X 0.5"
                                     << "X 4" << 20;
    QTest::newRow("X 2, then X 1") << "X 2"
                                   << "X 1" << 180;
    QTest::newRow("X 2 kept") << "X 2"
                              << "X 2" << 90;
}

// Custom and About were opened before AUTO; the menu items are locked while it runs, but the
// windows are not. GO deals with auto-play off, the timer's remaining ticks change nothing, and
// the next AUTO takes its interval from the speed chosen since.
void DialogsTest::goDuringAutoPlay()
{
    QFETCH(QString, speedBefore);
    QFETCH(QString, speedAfter);
    WindowHarness h;
    // The speed is chosen before AUTO, and FindSpeedItem must find the caption, since its result
    // is used directly.
    FindSpeedItem(h.form, speedBefore)->trigger();
    h.Show(3, 3, "8 6 7 / 2 5 4 / 3 0 1");
    CustomSizeWindow* custom = OpenCustom(h);
    QPointer<AboutWindow> about = OpenAbout(h);
    Probe(h.form).AutoButton->click();
    // Ticks are driven by hand through the tick handler, not by waiting on the timer.
    for (int tick = 0; tick < 5; ++tick)
        Probe(h.form).OnAutoPlayTick();
    QVERIFY(h.g().MoveCount > 0);
    QVERIFY(!Probe(h.form).CustomSizeItem->isEnabled());
    QVERIFY(!Probe(h.form).AboutItem->isEnabled());
    // Only the menu items are locked during auto-play, while both open windows and their buttons
    // stay usable.
    QVERIFY(custom->isEnabled() && Probe(custom).GoButton->isEnabled());
    QVERIFY(about->isEnabled() && Probe(about).OkButton->isEnabled());

    Probe(about).OkButton->click();
    QVERIFY(about->isHidden());
    Choose(*custom, "5 x 4");
    Probe(custom).GoButton->click();

    QCOMPARE(int(h.g().NumCols), 5);
    QCOMPARE(int(h.g().NumRows), 4);
    // After GO the game is back in manual mode, with every menu item enabled again.
    QVERIFY(h.g().ManualMode);
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("enabled AUTO"));
    QCOMPARE(MoveButtonsState(h.form), QString("enabled"));
    QCOMPARE(DisabledItems(h.form), QString());
    const QString dealt = QString::fromStdString(BoardText(h.g()));
    // Ticks arriving after GO must neither move tiles on the new board nor count moves.
    for (int tick = 0; tick < 5; ++tick)
        Probe(h.form).OnAutoPlayTick();
    QCOMPARE(QString::fromStdString(BoardText(h.g())), dealt);
    QCOMPARE(h.g().MoveCount, std::int16_t(0));

    FindSpeedItem(h.form, speedAfter)->trigger();
    Probe(h.form).AutoButton->click();
    QVERIFY(Probe(h.form).AutoPlayTimer.isActive());
    // The new run's interval comes from the speed chosen after GO, not from the one in use when
    // Custom was opened.
    QTEST(Probe(h.form).AutoPlayTimer.interval(), "interval");
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("enabled MANUAL"));
    Probe(h.form).OnAutoPlayTick();
    // One tick after AUTO makes exactly one move.
    QCOMPARE(h.g().MoveCount, std::int16_t(1));
}

void DialogsTest::aboutOnceAtATime_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

// A second About brings the open box to the front; OK or the close box closes it, and the next
// About opens a new one.
void DialogsTest::aboutOnceAtATime()
{
    QFETCH(bool, byOk);
    WindowHarness h;
    h.Show(3, 3, "4 1 3 / 7 2 5 / 8 0 6");
    QPointer<AboutWindow> about = OpenAbout(h);
    QVERIFY(about);
    QVERIFY(about->isVisible());
    h.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));

    // A second About must raise the open box, not create another, which the child count and the
    // active-window wait check.
    Probe(h.form).AboutItem->trigger();

    QCOMPARE(h.form.findChildren<AboutWindow*>().size(), 1);
    QCOMPARE(h.form.findChild<AboutWindow*>(), about.data());
    QVERIFY(QTest::qWaitForWindowActive(about));

    if (byOk)
        Probe(about).OkButton->click();
    else
        QVERIFY(about->close());
    QVERIFY(about->isHidden());
    DeleteClosedWindows();
    QVERIFY(!about);
    // Closing About leaves the board shown before it untouched.
    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("4 1 3 / 7 2 5 / 8 0 6"));

    AboutWindow* next = OpenAbout(h);
    QVERIFY(next);
    QVERIFY(next->isVisible());
}

void DialogsTest::exitClosesDialogs_data()
{
    QTest::addColumn<bool>("withCustom");
    QTest::addColumn<bool>("withAbout");
    QTest::newRow("Custom open") << true << false;
    QTest::newRow("About open") << false << true;
    QTest::newRow("both open") << true << true;
}

void DialogsTest::exitClosesDialogs()
{
    QFETCH(bool, withCustom);
    QFETCH(bool, withAbout);
    WindowHarness h;
    QPointer<CustomSizeWindow> custom = withCustom ? OpenCustom(h) : nullptr;
    // A window not opened keeps a null QPointer, so the checks below hold at once for that row.
    QPointer<AboutWindow> box = withAbout ? OpenAbout(h) : nullptr;

    Probe(h.form).ExitItem->trigger();
    // Exit closes the dialogs, and the deferred deletes then remove them, which clears the
    // QPointers.
    DeleteClosedWindows();

    QVERIFY(!h.form.isVisible());
    QVERIFY(!custom);
    QVERIFY(!box);
}

void DialogsTest::windows_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<QColor>("background");
    // The frame sizes are in twips; the background colours are compared with the palette's Window
    // role.
    QTest::newRow("CustomSizeWindow") << "Custom" << QSizeF(3810, 1305) << QColor(0, 0, 192);
    QTest::newRow("AboutWindow") << "About" << QSizeF(4275, 4665) << QColor(192, 192, 0);
}

// Windows of their own, owned by the main window but never blocking it, and opened centred over
// it. The outer frame has the layout's size: the thin border drawn offscreen leaves room enough
// for every control.
void DialogsTest::windows()
{
    QFETCH(QSizeF, frame);
    WindowHarness h;
    // The data tag picks which window to open, so the two tag texts must match these names.
    const bool custom = QTest::currentDataTag() == QString("CustomSizeWindow");
    QWidget* window = custom ? static_cast<QWidget*>(OpenCustom(h)) : OpenAbout(h);

    QTEST(window->windowTitle(), "caption");
    QCOMPARE(TwipsGeometry(window).size(), frame);
    // Centring allows up to 2 pixels of total x and y offset, for rounding between twips and
    // pixels.
    QVERIFY((window->frameGeometry().center() - h.form.frameGeometry().center()).manhattanLength() <= 2);
    // The frame in pixels must equal the twip frame converted at the window's own DPI.
    QCOMPARE(window->frameGeometry().size(), PixelSize(*window, frame.width(), frame.height()));
    QTEST(window->palette().color(QPalette::Window), "background");
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &h.form);
    // The window is non-modal and enabled beside an enabled main window, with a close box but no
    // minimise or maximise button.
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(h.form.isEnabled());
}

// Each place is a twip rectangle of left, top, width and height; a points value of 0 or an invalid
// colour means that property is not checked.
void DialogsTest::controls_data()
{
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("back");
    const QColor none;
    const QColor blue(0, 0, 192);
    const QColor olive(192, 192, 0);
    // CustomSizeWindow: the columns list, the "×", the rows list, left to right, each list under
    // its caption in the main window's caption colours.
    const QColor grey(192, 192, 192);
    const QColor yellow(255, 255, 128);
    // Captions sit at top 60 with height 285, ending at 345, and the lists start at 360, leaving a
    // 15-twip gap under each caption.
    QTest::newRow("ColumnsCaption") << QRectF(720, 60, 855, 285) << "&Columns" << 8.25 << true << false << grey << blue;
    QTest::newRow("ColumnsList") << QRectF(720, 360, 855, 300) << "3" << 0.0 << false << false << none << none;
    // The sign spans 1755 to 2100, with 180 twips to the columns list ending at 1575 and 180 to
    // the rows list starting at 2280.
    QTest::newRow("TimesSign") << QRectF(1755, 330, 345, 375) << "\u00D7" << 12.0 << true << false << yellow << blue;
    QTest::newRow("RowsCaption") << QRectF(2280, 60, 855, 285) << "&Rows" << 8.25 << true << false << grey << blue;
    QTest::newRow("RowsList") << QRectF(2280, 360, 855, 300) << "3" << 0.0 << false << false << none << none;
    QTest::newRow("GO") << QRectF(1680, 840, 495, 375) << "GO" << 9.75 << true << false << none << none;
    // AboutWindow.
    QTest::newRow("title") << QRectF(840, 0, 2775, 375) << "Tilvane V3.0" << 13.5 << true << true << none << olive;
    QTest::newRow("SplashPicture") << QRectF(840, 480, 2700, 1740) << "" << 0.0 << false << false << none << none;
    QTest::newRow("credit 1") << QRectF(840, 2280, 2895, 285) << "Tilvane sliding-tile puzzle" << 0.0 << false << false
                              << blue << olive;
    QTest::newRow("credit 2") << QRectF(1080, 2520, 2175, 285) << "By the Tilvane team" << 0.0 << false << false << none
                              << olive;
    QTest::newRow("credit 3") << QRectF(1680, 2760, 1095, 285) << "with Qt 6," << 0.0 << false << false << none
                              << olive;
    QTest::newRow("credit 4") << QRectF(1680, 3000, 1095, 285) << "C++20 and" << 0.0 << false << false << none << olive;
    QTest::newRow("credit 5") << QRectF(1680, 3240, 1095, 285) << "CMake" << 0.0 << false << false << none << olive;
    QTest::newRow("OK") << QRectF(1800, 3960, 615, 375) << "OK" << 9.75 << true << false << none
                        << QColor(192, 192, 255);
}

// Points of 0 leave the window system's usual font; an invalid colour its usual colour.
void DialogsTest::controls()
{
    QFETCH(QRectF, place);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(QColor, textColour);
    QFETCH(QColor, back);
    WindowHarness h;
    CustomSizeWindow* custom = OpenCustom(h);
    AboutWindow* about = OpenAbout(h);
    const QHash<QString, QWidget*> controls{{"ColumnsCaption", Probe(custom).ColumnsCaption},
        {"ColumnsList", Probe(custom).ColumnsList}, {"TimesSign", Probe(custom).TimesSign},
        {"RowsCaption", Probe(custom).RowsCaption}, {"RowsList", Probe(custom).RowsList},
        {"GO", Probe(custom).GoButton}, {"title", Probe(about).Title}, {"SplashPicture", Probe(about).AboutPicture},
        {"credit 1", Probe(about).Credits[0]}, {"credit 2", Probe(about).Credits[1]},
        {"credit 3", Probe(about).Credits[2]}, {"credit 4", Probe(about).Credits[3]},
        {"credit 5", Probe(about).Credits[4]}, {"OK", Probe(about).OkButton}};
    // The data tag is the key, so each row needs an entry in this hash, or value() gives null.
    QWidget* control = controls.value(QTest::currentDataTag());

    QCOMPARE(TwipsGeometry(control), place);
    // PixelSize converts any two numbers, so it is used once for the left-top pair to build the
    // corner and once more for the size.
    QCOMPARE(control->geometry(), QRect(QPoint(PixelSize(*control, place.left(), place.top()).width(),
                                            PixelSize(*control, place.left(), place.top()).height()),
                                      PixelSize(*control, place.width(), place.height())));
    if (points > 0)
        QCOMPARE(control->font().pointSizeF(), points);
    QTEST(control->font().bold(), "bold");
    QTEST(control->font().italic(), "italic");

    // The casts are tried in this order, and a control matching none of them has only its geometry
    // and font checked.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, QStringList({"3", "4", "5", "6", "7", "8", "9", "10"}));
        // For a list, the text column is the item shown when the window opens.
        QCOMPARE(list->currentText(), text);
        QVERIFY(!list->isEditable());
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(field->text(), text);
        QVERIFY(field->isReadOnly());
        QVERIFY(!field->hasFrame());
        if (textColour.isValid())
            QCOMPARE(field->palette().color(QPalette::Text), textColour);
        QCOMPARE(field->palette().color(QPalette::Base), back);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
        if (back.isValid())
            QCOMPARE(button->palette().color(QPalette::Button), back);
    } else if (auto* picture = qobject_cast<DrawnPicture*>(control)) {
        // The picture is checked only by the design size it reports, not by text or colour.
        QCOMPARE(picture->DesignSize(), QSize(180, 116));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        if (textColour.isValid())
            QCOMPARE(label->palette().color(QPalette::WindowText), textColour);
        if (back.isValid())
            QCOMPARE(label->palette().color(QPalette::Window), back);
    }
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// slot of DialogsTest.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
