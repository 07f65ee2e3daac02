// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale: its factor, the controls drawn at it, the least size, new boards, dialogs.
#include "tests/ui/remembering_run.h"

#include "ui/layout/twips.h"
#include "ui/windows/about_window.h"
#include "ui/windows/custom_size_window.h"

#include <QComboBox>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const char* const Board4x4 = "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15";

QWidget* Room(MainWindow& form)
{
    return form.centralWidget();
}

// Gives the board's room the size, in pixels; the menu bar keeps its own.
void ResizeRoom(MainWindow& form, QSize room)
{
    form.resize(form.size() + room - Room(form)->size());
}

QSize Times(QSize size, double factor)
{
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

// Whether the widget stands where the layout, drawn at the factor from the origin, puts its twips:
// to the pixel, give or take the rounding of each edge. A tile stands on the board's grid of whole
// pixels, which may gain or lose half a pixel a cell on the way out from the corner.
bool StandsAt(const QWidget* widget, double factor, QPointF origin, const QRectF& twips, bool onGrid)
{
    const double pixels = widget->logicalDpiX() / TwipsPerInch * factor;
    const QRect at = widget->geometry();
    const double slackX = onGrid ? 1 + 0.5 * twips.left() / 360 : 1;
    const double slackY = onGrid ? 1 + 0.5 * twips.top() / 360 : 1;
    return Near(at.left(), origin.x() + twips.left() * pixels, slackX)
           && Near(at.top(), origin.y() + twips.top() * pixels, slackY) && Near(at.width(), twips.width() * pixels, 1)
           && Near(at.height(), twips.height() * pixels, 1);
}

bool IsTile(MainWindow& form, const QWidget* control)
{
    const auto& tiles = Probe(form).TileButtons;
    return std::find(tiles.begin(), tiles.end(), control) != tiles.end();
}

QList<QWidget*> ShownControls(MainWindow& form)
{
    QList<QWidget*> shown;
    for (QWidget* control : Room(form)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden() && control != Probe(form).SplashPicture)
            shown << control;
    return shown;
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void factor_data();
    void factor();
    void evenGrid_data();
    void evenGrid();
    void leastSize_data();
    void leastSize();
    void newBoardKeepsTheFactor_data();
    void newBoardKeepsTheFactor();
    void maximisedStaysMaximised();
    void carriedOnAsLeft();
    void smallWindowCarriedOnAsLeft_data();
    void smallWindowCarriedOnAsLeft();
    void firstStartComfortable();
    void slideAcrossARescale();
    void secondaryWindows_data();
    void secondaryWindows();
};

void ScaleTest::factor_data()
{
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<double>("factor");
    // The room as a multiple of the designed one, each way.
    QTest::newRow("designed") << QSizeF(1, 1) << 1.0;
    QTest::newRow("1.5 times") << QSizeF(1.5, 1.5) << 1.5;
    QTest::newRow("twice") << QSizeF(2, 2) << 2.0;
    QTest::newRow("wide") << QSizeF(2.5, 1.25) << 1.25;
    QTest::newRow("tall") << QSizeF(1.1, 1.8) << 1.1;
    QTest::newRow("below the least") << QSizeF(0.5, 0.7) << 1.0;
}

// Every control at the factor, the layout centred in the room; the twips the core reads back
// are those of the designed layout.
void ScaleTest::factor()
{
    QFETCH(QSizeF, room);
    QFETCH(double, factor);
    WindowHarness h;
    MainWindow& form = h.form;
    h.Show(4, 4, Board4x4);
    const QSize designed = Room(form)->size();
    QCOMPARE(designed, form.Sizer().LayoutSize());
    QHash<QWidget*, QRectF> twips;
    for (QWidget* control : ShownControls(form))
        twips.insert(control, TwipsGeometry(control));

    ResizeRoom(form, QSize(int(designed.width() * room.width()), int(designed.height() * room.height())));

    QVERIFY2(Near(form.Sizer().ScaleFactor(), factor, 0.01), qPrintable(QString::number(form.Sizer().ScaleFactor())));
    const QSize shown = Room(form)->size();
    QVERIFY(shown.width() >= designed.width() && shown.height() >= designed.height());
    const QPointF origin((shown.width() - designed.width() * form.Sizer().ScaleFactor()) / 2,
        (shown.height() - designed.height() * form.Sizer().ScaleFactor()) / 2);
    for (QWidget* control : ShownControls(form)) {
        QCOMPARE(TwipsGeometry(control), twips.value(control));
        QVERIFY2(StandsAt(control, form.Sizer().ScaleFactor(), origin, twips.value(control), IsTile(form, control)),
            control->metaObject()->className());
        QVERIFY(Room(form)->rect().contains(control->geometry()));
    }
    for (int tile = 1; tile <= 15; ++tile) {
        const int cell = tile < 15 ? tile - 1 : 15;
        QCOMPARE(form.Board().TileTwips(tile).x(), double((cell % 4 + 1) * 360));
        QCOMPARE(form.Board().TileTwips(tile).y(), double((cell / 4 + 1) * 360 + 360));
    }
    // Text is set at the scaled size, not stretched.
    QVERIFY(Near(Probe(form).LeftButton->font().pointSizeF(), 9.75 * form.Sizer().ScaleFactor(), 0.01));
    QVERIFY(Near(Probe(form).WorkingNotice->font().pointSizeF(), 13.5 * form.Sizer().ScaleFactor(), 0.01));
}

void ScaleTest::evenGrid_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("factor");
    const QList<QSize> boards{{3, 3}, {4, 4}, {10, 3}, {10, 10}};
    // The player's quarters, and the odd factors a maximised or hand-sized window gets.
    for (const double factor : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 1.1, 2.3, 4.375})
        for (const QSize board : boards)
            QTest::addRow("%dx%d at %g", board.width(), board.height(), factor)
                << board.width() << board.height() << factor;
}

// Every tile the same size in pixels, and the same step from one tile to the next across and
// down: the board's grid stays even at any scale. At 1 every pixel stays where it always was.
void ScaleTest::evenGrid()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(double, factor);
    WindowHarness h;
    QString board;
    for (int cell = 1; cell <= cols * rows; ++cell)
        board += QString::number(cell % (cols * rows)) + ' ';
    h.Show(cols, rows, qPrintable(board));
    SetTwipsScale(Room(h.form), {factor, QPoint(3, 5)});

    const auto tileAt = [&](int col, int row) {
        return Probe(h.form).TileButtons[std::size_t((row - 1) * cols + col)]->geometry();
    };
    const QRect first = tileAt(1, 1);
    const QPoint pitch(tileAt(2, 1).left() - first.left(), tileAt(1, 2).top() - first.top());
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            if (col == cols && row == rows)
                continue;
            const QRect tile = tileAt(col, row);
            QCOMPARE(tile.size(), first.size());
            QCOMPARE(tile.topLeft() - first.topLeft(), QPoint((col - 1) * pitch.x(), (row - 1) * pitch.y()));
        }
    if (factor == 1.0) {
        const double pixel = TwipsPerInch / h.form.logicalDpiX();
        QCOMPARE(first, QRect(QPoint(3, 5) + QPoint(int(std::lround(360 / pixel)), int(std::lround(720 / pixel))),
                            QSize(int(std::lround(375 / pixel)), int(std::lround(375 / pixel)))));
    }
}

void ScaleTest::leastSize_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("start-up") << 0 << 0;
    QTest::newRow("3 X 3") << 3 << 3;
    QTest::newRow("10 X 3") << 10 << 3;
    QTest::newRow("10 X 10") << 10 << 10;
}

// The window shrinks no further than the layout at its designed size: every control shows, and
// nothing is scaled below it.
void ScaleTest::leastSize()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    WindowHarness h;
    MainWindow& form = h.form;
    if (cols > 0) {
        Probe(h.form).SizeItems[0]->trigger();
        ResizeRoom(form, Times(form.Sizer().LayoutSize(), 1.5));
        h.g().NumCols = std::int16_t(cols);
        h.g().NumRows = std::int16_t(rows);
        SetupLayout(h.g());
        NewBoard(h.g());
        form.Play().ShowBoard();
    }

    form.resize(40, 30);

    const int dpi = form.logicalDpiX();
    QCOMPARE(form.frameGeometry().size(), QSize(TwipsToPixels(form.Sizer().WindowWidthTwips(), dpi),
                                              TwipsToPixels(form.Sizer().WindowHeightTwips(), dpi)));
    QCOMPARE(Room(form)->size(), form.Sizer().LayoutSize());
    QCOMPARE(form.Sizer().ScaleFactor(), 1.0);
    for (QWidget* control : ShownControls(form))
        QVERIFY(Room(form)->rect().contains(control->geometry()));
}

void ScaleTest::newBoardKeepsTheFactor_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fromCustom");
    QTest::newRow("4 X 4 from the Type menu") << 4 << 4 << false;
    QTest::newRow("3 X 5 from Custom") << 3 << 5 << true;
    QTest::newRow("back to 3 X 3") << 3 << 3 << false;
}

// The window takes the new layout's size at the factor it had, where it stands.
void ScaleTest::newBoardKeepsTheFactor()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(bool, fromCustom);
    WindowHarness h;
    MainWindow& form = h.form;
    Probe(form).SizeItems[1]->trigger();
    ResizeRoom(form, Times(form.Sizer().LayoutSize(), 1.4));
    const double factor = form.Sizer().ScaleFactor();
    const QPoint place = form.pos();

    if (fromCustom) {
        Probe(form).CustomSizeItem->trigger();
        auto* custom = form.findChild<CustomSizeWindow*>();
        Probe(custom).ColumnsList->setCurrentIndex(cols - 3);
        Probe(custom).RowsList->setCurrentIndex(rows - 3);
        Probe(custom).GoButton->click();
    } else {
        Probe(form).SizeItems[cols - 3]->trigger();
    }

    QCOMPARE(h.g().NumCols, std::int16_t(cols));
    QCOMPARE(h.g().NumRows, std::int16_t(rows));
    QCOMPARE(form.Sizer().ScaleFactor(), factor);
    QCOMPARE(Room(form)->size(), Times(form.Sizer().LayoutSize(), factor));
    QCOMPARE(form.pos(), place);
    QVERIFY(!form.isMaximized());
}

// Maximised, the window keeps the whole screen through a new board, which is drawn as large as
// the screen allows; it never jumps back to a size of its own.
void ScaleTest::maximisedStaysMaximised()
{
    WindowHarness h;
    MainWindow& form = h.form;
    Probe(form).SizeItems[0]->trigger();
    form.showMaximized();
    QTRY_VERIFY(form.Sizer().ScaleFactor() > 1.5);
    QVERIFY(form.isMaximized());
    const QRect screen = form.geometry();

    Probe(form).SizeItems[7]->trigger();

    QVERIFY(form.isMaximized());
    QCOMPARE(form.geometry(), screen);
    const QSize room = Room(form)->size();
    const QSize layout = form.Sizer().LayoutSize();
    const double fits = std::min(double(room.width()) / layout.width(), double(room.height()) / layout.height());
    QVERIFY(Near(form.Sizer().ScaleFactor(), fits, 1e-9));
    QCOMPARE(VisibleTiles(form), 99);
    for (QWidget* control : ShownControls(form))
        QVERIFY(Room(form)->rect().contains(control->geometry()));
}

// A game carried on from the last run comes back in the window as the player left it: the same
// frame, the same factor, which the next deal keeps. The splash before it fills that room too.
void ScaleTest::carriedOnAsLeft()
{
    MemoryPlace place;
    QSize frame;
    double factor = 0;
    {
        RememberingRun first(place);
        first.EndSplash();
        Probe(first.h.form).SizeItems[1]->trigger();
        ResizeRoom(first.h.form, Times(first.h.form.Sizer().LayoutSize(), 1.6));
        frame = first.h.form.frameGeometry().size();
        factor = first.h.form.Sizer().ScaleFactor();
        Probe(first.h.form).ExitItem->trigger();
    }

    RememberingRun second(place);

    MainWindow& form = second.h.form;
    QCOMPARE(form.frameGeometry().size(), frame);
    QVERIFY(Probe(form).SplashPicture->width() > TwipsToPixels(4305, form.logicalDpiX()));
    second.EndSplash();
    QCOMPARE(second.h.g().NumCols, std::int16_t(4));
    QCOMPARE(form.frameGeometry().size(), frame);
    QVERIFY(Near(form.Sizer().ScaleFactor(), factor, 0.01));
    Probe(form).SizeItems[2]->trigger();
    QVERIFY(Near(form.Sizer().ScaleFactor(), factor, 0.01));
    QCOMPARE(Room(form)->size(), Times(form.Sizer().LayoutSize(), form.Sizer().ScaleFactor()));
}

void ScaleTest::smallWindowCarriedOnAsLeft_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("left in its frame") << false;
    QTest::newRow("left maximised, then restored") << true;
}

// A 3 x 3 game at the least size is smaller than the splash before it: the window still comes
// back at that size, and a window left maximised returns to it when restored, not to the
// splash's.
void ScaleTest::smallWindowCarriedOnAsLeft()
{
    QFETCH(bool, maximised);
    MemoryPlace place;
    QSize frame;
    double factor = 0;
    {
        RememberingRun first(place);
        first.EndSplash();
        Probe(first.h.form).SizeItems[0]->trigger();
        first.h.form.Sizer().SetScaleFactor(1.0);
        frame = first.h.form.frameGeometry().size();
        factor = first.h.form.Sizer().ScaleFactor();
        if (maximised) {
            first.h.form.showMaximized();
            QTRY_VERIFY(first.h.form.isMaximized());
        }
        Probe(first.h.form).ExitItem->trigger();
    }

    RememberingRun second(place);
    MainWindow& form = second.h.form;
    second.EndSplash();
    QCOMPARE(second.h.g().NumCols, std::int16_t(3));
    if (maximised) {
        QTRY_VERIFY(form.isMaximized());
        form.showNormal();
        QTRY_VERIFY(!form.isMaximized());
    }

    QTRY_COMPARE(form.frameGeometry().size(), frame);
    QCOMPARE(form.Sizer().ScaleFactor(), factor);
}

// Nothing remembered: the window takes about half the screen's height, at a factor in quarters,
// and never less than 1.
void ScaleTest::firstStartComfortable()
{
    MemoryPlace place;
    RememberingRun first(place);
    MainWindow& form = first.h.form;
    const double factor = form.Sizer().ScaleFactor();
    const int screen = form.screen()->availableGeometry().height();

    QCOMPARE(factor * 4, std::floor(factor * 4));
    QVERIFY(factor >= 1);
    const int menu = form.menuBar()->height();
    if (factor > 1)
        QVERIFY(form.Sizer().LayoutSize().height() * factor + menu <= screen / 2.0);
    QVERIFY(form.Sizer().LayoutSize().height() * (factor + 0.25) + menu > screen / 2.0);
}

// A slide on its way when the window grows ends on its cell at the new scale.
void ScaleTest::slideAcrossARescale()
{
    WindowHarness h;
    MainWindow& form = h.form;
    form.SetStepHold(std::chrono::microseconds(1000));
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    Probe(form).LeftButton->click();
    QVERIFY(Probe(form).Slide.IsDrawing());

    ResizeRoom(form, Times(form.Sizer().LayoutSize(), 2));
    Probe(form).Slide.WaitUntilDrawn();

    QVERIFY(Near(form.Sizer().ScaleFactor(), 2, 0.01));
    QCOMPARE(Probe(form).TileButtons[5]->geometry(),
        TwipsToPixelRect(Probe(form).TileButtons[5], QRectF(720, 1080, 375, 375)));
    // A cell at twice its size, and the one-pixel border shared with the neighbour as at the
    // designed size.
    const int dpi = form.logicalDpiX();
    QCOMPARE(Probe(form).TileButtons[5]->geometry().size(),
        QSize(1, 1) * (TwipsToPixels(2 * 360, dpi) + TwipsToPixels(375, dpi) - TwipsToPixels(360, dpi)));
}

void ScaleTest::secondaryWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("CustomSizeWindow") << "CustomSizeWindow";
    QTest::newRow("AboutWindow") << "AboutWindow";
}

// Custom and About open at the main window's factor, centred over it: the frame, every control
// and every font at that factor.
void ScaleTest::secondaryWindows()
{
    WindowHarness h;
    MainWindow& form = h.form;
    Probe(form).SizeItems[0]->trigger();
    ResizeRoom(form, Times(form.Sizer().LayoutSize(), 1.5));
    const double factor = form.Sizer().ScaleFactor();
    const bool custom = QTest::currentDataTag() == QString("CustomSizeWindow");
    (custom ? Probe(form).CustomSizeItem : Probe(form).AboutItem)->trigger();
    QWidget* window = custom ? static_cast<QWidget*>(form.findChild<CustomSizeWindow*>())
                             : form.findChild<AboutWindow*>();

    // The frame's thickness is the window system's, and stays as it is.
    const QSize frame = window->frameGeometry().size() - window->size();
    const int dpi = window->logicalDpiX();
    const QSizeF outer = TwipsGeometry(window).size();
    QVERIFY(Near(window->width(), (TwipsToPixels(outer.width(), dpi) - frame.width()) * factor, 1));
    QVERIFY(Near(window->height(), (TwipsToPixels(outer.height(), dpi) - frame.height()) * factor, 1));
    QVERIFY((window->frameGeometry().center() - form.frameGeometry().center()).manhattanLength() <= 2);
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(StandsAt(control, factor, QPointF(), TwipsGeometry(control), false),
            control->metaObject()->className());
        QVERIFY(window->rect().contains(control->geometry()));
    }
    const QPushButton* button = custom ? Probe(form.findChild<CustomSizeWindow*>()).GoButton
                                       : Probe(form.findChild<AboutWindow*>()).OkButton;
    QVERIFY(Near(button->font().pointSizeF(), 9.75 * factor, 0.01));
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
