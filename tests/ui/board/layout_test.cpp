// SPDX-License-Identifier: GPL-3.0-or-later
// The window laid out for each board size, in twips, and the board's tiles on their cells.
#include "tests/ui/window_harness.h"

#include "ui/layout/twips.h"

#include <QMenuBar>

namespace {

// Checks where the window puts its controls and tiles for each board size, in twips. The data rows
// give each size's window and control positions, which figures compares after setting the size in
// the game and dealing the board. everySizeFits sweeps every size from 3 to 10 against a formula.
// startUp checks the window before any board, tilesStandOnTheirCells checks a loaded game, and
// looks checks fonts and colours. TwipsPos cuts a control's twip geometry down to its top-left
// corner.
QPoint TwipsPos(const QWidget* widget)
{
    const QRectF twips = TwipsGeometry(widget);
    // int() truncates, so a left edge at 719.9 twips would read as 719; the rows expect whole
    // twips.
    return {int(twips.left()), int(twips.top())};
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void everySizeFits();
    void startUp();
    void tilesStandOnTheirCells();
    void looks_data();
    void looks();
};

void LayoutTest::figures_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("auto");
    QTest::addColumn<QPoint>("left");
    QTest::addColumn<QPoint>("right");
    QTest::addColumn<QPoint>("up");
    QTest::addColumn<QPoint>("down");
    QTest::addColumn<QPoint>("sizeLabel");
    QTest::addColumn<QPoint>("movesLabel");
    QTest::addColumn<QPoint>("moveCount");
    QTest::addColumn<QString>("sizeText");

    // The rows follow from the size. The window is cols * 360 + 2880 by rows * 360 + 2520, so 3960
    // by 3600 for 3x3. Left sits at cols * 360 + 1080 across and (rows + 3) * 180 down, so 2160 by
    // 1080 for 3x3. Right is 720 further on, and Up and Down sit 360 across from Left, 360 above
    // and below it. Auto sits at (cols + 1) * 180 across.
    QTest::newRow("3x3") << 3 << 3 << QSize(3960, 3600) << QPoint(720, 2160) << QPoint(2160, 1080) << QPoint(2880, 1080)
                         << QPoint(2520, 720) << QPoint(2520, 1440) << QPoint(540, 360) << QPoint(2160, 100)
                         << QPoint(2880, 100) << "3 X 3";
    // (4 + 1) * 180 = 900: the half is exact, not rounded down to a whole cell.
    QTest::newRow("4x4") << 4 << 4 << QSize(4320, 3960) << QPoint(900, 2520) << QPoint(2520, 1260) << QPoint(3240, 1260)
                         << QPoint(2880, 900) << QPoint(2880, 1620) << QPoint(720, 360) << QPoint(2520, 100)
                         << QPoint(3240, 100) << "4 X 4";
    // 10x10 is the largest board: 10 * 360 + 2880 = 6480 twips wide.
    QTest::newRow("10x10") << 10 << 10 << QSize(6480, 6120) << QPoint(1980, 4680) << QPoint(4680, 2340)
                           << QPoint(5400, 2340) << QPoint(5040, 1980) << QPoint(5040, 2700) << QPoint(1800, 360)
                           << QPoint(4680, 100) << QPoint(5400, 100) << "10 X 10";
    // Columns and rows differ here, so a swap of the two would show.
    QTest::newRow("5x3") << 5 << 3 << QSize(4680, 3600) << QPoint(1080, 2160) << QPoint(2880, 1080)
                         << QPoint(3600, 1080) << QPoint(3240, 720) << QPoint(3240, 1440) << QPoint(900, 360)
                         << QPoint(2880, 100) << QPoint(3600, 100) << "5 X 3";
}

// Dealt the way a size item or the Custom window deals: SetupLayout, NewBoard, ShowBoard.
void LayoutTest::figures()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    WindowHarness h;
    MainWindow& form = h.form;
    // The size goes into the game before SetupLayout is handed it.
    h.g().NumCols = std::int16_t(cols);
    h.g().NumRows = std::int16_t(rows);
    SetupLayout(h.g());
    NewBoard(h.g());
    form.Play().ShowBoard();

    // QTEST compares against the column of that name in the current data row.
    QTEST(QSize(form.Sizer().WindowWidthTwips(), form.Sizer().WindowHeightTwips()), "window");
    QTEST(TwipsPos(Probe(form).AutoButton), "auto");
    QTEST(TwipsPos(Probe(form).LeftButton), "left");
    QTEST(TwipsPos(Probe(form).RightButton), "right");
    QTEST(TwipsPos(Probe(form).UpButton), "up");
    QTEST(TwipsPos(Probe(form).DownButton), "down");
    QTEST(TwipsPos(Probe(form).SizeLabel), "sizeLabel");
    QTEST(TwipsPos(Probe(form).MovesCaption), "movesLabel");
    QTEST(TwipsPos(Probe(form).MoveCountField), "moveCount");
    QTEST(Probe(form).SizeLabel->text(), "sizeText");

    // No frame is drawn offscreen, so the window itself, menu bar included, has the layout's size.
    QFETCH(QSize, window);
    // At 96 DPI, with 1440 twips to the inch, the 3x3 window's 3960 twips come to 264 pixels.
    const int dpi = form.logicalDpiX();
    QCOMPARE(form.frameGeometry().size(),
        QSize(TwipsToPixels(window.width(), dpi), TwipsToPixels(window.height(), dpi)));

    // Every control and tile lies wholly inside the window's interior below the menu bar.
    const QRect inside = form.centralWidget()->rect();
    // bottom() is the menu bar's last pixel row, so the interior starts one below it.
    QCOMPARE(form.centralWidget()->geometry().top(), form.menuBar()->geometry().bottom() + 1);
    for (QWidget* control : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls are passed over, and so is the splash picture.
        if (control->isHidden() || control == Probe(form).SplashPicture)
            continue;
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->metaObject()->className()));
    }
    // The blank has no tile: 8 tiles on a 3x3 board, 99 on a 10x10.
    QCOMPARE(VisibleTiles(form), cols * rows - 1);
}

// Any mix of 3 to 10 columns and rows, as the Custom window deals them: the window takes the
// layout's size and every control stays wholly inside it.
void LayoutTest::everySizeFits()
{
    WindowHarness h;
    MainWindow& form = h.form;
    // All 64 sizes are dealt in turn in one window, each over the layout the last one left.
    for (int cols = 3; cols <= 10; ++cols) {
        for (int rows = 3; rows <= 10; ++rows) {
            h.g().NumCols = std::int16_t(cols);
            h.g().NumRows = std::int16_t(rows);
            SetupLayout(h.g());
            NewBoard(h.g());
            form.Play().ShowBoard();
            // The size label's text names the size in any failure message.
            const QString size = Probe(form).SizeLabel->text();
            // For example, 7 columns by 4 rows gives 2520 + 2880 = 5400 wide and 1440 + 2520 =
            // 3960 high.
            QCOMPARE(QSize(form.Sizer().WindowWidthTwips(), form.Sizer().WindowHeightTwips()),
                QSize(cols * 360 + 2880, rows * 360 + 2520));
            const QRect inside = form.centralWidget()->rect();
            for (QWidget* control : form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!control->isHidden() && control != Probe(form).SplashPicture)
                    QVERIFY2(inside.contains(control->geometry()), qPrintable(size));
            QCOMPARE(VisibleTiles(form), cols * rows - 1);
        }
    }
}

void LayoutTest::startUp()
{
    WindowHarness h;
    MainWindow& form = h.form;
    QCOMPARE(form.windowTitle(), QString("Tilvane"));
    // Before any board is dealt, the window has its own size, which the board formula does not
    // give.
    QCOMPARE(QSize(form.Sizer().WindowWidthTwips(), form.Sizer().WindowHeightTwips()), QSize(5880, 3810));
    const int dpi = form.logicalDpiX();
    QCOMPARE(form.frameGeometry().size(), QSize(TwipsToPixels(5880, dpi), TwipsToPixels(3810, dpi)));
    // At 15 twips a pixel (96 DPI), 4305 by 2775 twips is 287 by 185 pixels, the picture's design
    // size.
    QCOMPARE(TwipsGeometry(Probe(form).SplashPicture), QRectF(840, 480, 4305, 2775));
    QVERIFY(!Probe(form).SplashPicture->isHidden());
    QCOMPARE(Probe(form).SplashPicture->DesignSize(), QSize(287, 185));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Maximisable: the layout scales to fill the room.
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QIcon icon = form.windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    // The large sizes too, for a scaled screen.
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    // All 100 tile buttons exist from the start. Button i carries the number i, 0 included.
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(Probe(form).TileButtons[i]->text(), QString::number(i));
        QCOMPARE(Probe(form).TileButtons[i]->focusPolicy(), Qt::NoFocus);
        // 375 twips is 25 pixels at 96 DPI.
        QCOMPARE(TwipsGeometry(Probe(form).TileButtons[i]).size(), QSizeF(375, 375));
    }
    QCOMPARE(TwipsGeometry(Probe(form).AutoButton), QRectF(2280, 2400, 1095, 375));
    QCOMPARE(TwipsGeometry(Probe(form).WorkingNotice), QRectF(1920, 1320, 1815, 375));
    QCOMPARE(Probe(form).WorkingNotice->text(), QString(" WORKING!"));
    QCOMPARE(Probe(form).MovesCaption->text(), QString("Moves:"));
}

// A loaded game: its tiles at col * 360, row * 360 + 360, the blank found, its move count shown.
void LayoutTest::tilesStandOnTheirCells()
{
    WindowHarness h;
    h.Show(3, 3, "4 1 3 / 7 2 5 / 8 0 6", 17);
    // Tile 4 stands in column 1, row 1: 1 * 360 across and 1 * 360 + 360 = 720 down.
    QCOMPARE(TwipsGeometry(Probe(h.form).TileButtons[4]).topLeft(), QPointF(360, 720));
    QCOMPARE(TwipsGeometry(Probe(h.form).TileButtons[5]).topLeft(), QPointF(1080, 1080));
    // Tile 6, in column 3, row 3, is read from the board's TileTwips rather than from its button.
    QCOMPARE(h.form.Board().TileTwips(6).x(), 1080.0);
    QCOMPARE(h.form.Board().TileTwips(6).y(), 1440.0);
    // The blank is found from the 0 in the loaded board: column 2, row 3.
    QCOMPARE(h.g().BlankCol, std::int16_t(2));
    QCOMPARE(h.g().BlankRow, std::int16_t(3));
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString("17"));
    QCOMPARE(VisibleTiles(h.form), 8);
    // Button 0 and button 9, beyond a 3x3 board's tiles, stay hidden.
    QVERIFY(Probe(h.form).TileButtons[0]->isHidden());
    QVERIFY(Probe(h.form).TileButtons[9]->isHidden());
}

void LayoutTest::looks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("back");
    QTest::newRow("SizeLabel") << "SizeLabel" << 9.75 << QColor(0xFF, 0xFF, 0x80) << QColor(0x00, 0x00, 0xC0);
    QTest::newRow("MovesCaption") << "MovesCaption" << 8.25 << QColor(0xC0, 0xC0, 0xC0) << QColor(0x00, 0x00, 0xC0);
    QTest::newRow("MoveCountField") << "MoveCountField" << 8.25 << QColor(0xC0, 0xC0, 0xC0) << QColor(0x00, 0x00, 0xC0);
    QTest::newRow("WorkingNotice") << "WorkingNotice" << 13.5 << QColor(0xFF, 0x00, 0x00) << QColor(0xC0, 0xC0, 0xFF);
    // An invalid QColor leaves a control's colours unchecked; only its font is compared.
    QTest::newRow("AutoButton") << "AutoButton" << 9.75 << QColor() << QColor();
    QTest::newRow("LeftButton") << "LeftButton" << 9.75 << QColor() << QColor();
}

void LayoutTest::looks()
{
    QFETCH(QString, control);
    QFETCH(double, points);
    QFETCH(QColor, text);
    QFETCH(QColor, back);
    WindowHarness h;
    const QHash<QString, QWidget*> controls{{"SizeLabel", Probe(h.form).SizeLabel},
        {"MovesCaption", Probe(h.form).MovesCaption}, {"MoveCountField", Probe(h.form).MoveCountField},
        {"WorkingNotice", Probe(h.form).WorkingNotice}, {"AutoButton", Probe(h.form).AutoButton},
        {"LeftButton", Probe(h.form).LeftButton}};
    QWidget* widget = controls.value(control);
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().weight(), QFont::Bold);
    if (text.isValid()) {
        // A line edit draws with the Text and Base roles, a label with WindowText and Window.
        const bool field = qobject_cast<QLineEdit*>(widget) != nullptr;
        QCOMPARE(widget->palette().color(field ? QPalette::Text : QPalette::WindowText), text);
        QCOMPARE(widget->palette().color(field ? QPalette::Base : QPalette::Window), back);
    }
    // The interior's ground is the same blue as the labels' back, checked in every row.
    QCOMPARE(h.form.centralWidget()->palette().color(QPalette::Window), QColor(0x00, 0x00, 0xC0));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
