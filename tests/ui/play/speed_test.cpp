// SPDX-License-Identifier: GPL-3.0-or-later
// The Speed menu: the step each item sets, its one check mark, and the auto-play interval it gives.
#include "tests/ui/window_harness.h"

#include "ui/layout/twips.h"

#include <QActionGroup>

namespace {

// Builds each item's object name as "Speed" plus its Speed value (a Speed of 18 gives "Speed18")
// and compares it with the name asked for. It returns nullptr when no item's Speed gives that
// name.
QAction* FindSpeedItem(MainWindow& form, const QString& name)
{
    for (const SpeedItem& speed : Probe(form).SpeedItems)
        if (name == QStringLiteral("Speed%1").arg(speed.Speed))
            return speed.Item;
    return nullptr;
}

} // namespace

class SpeedTest : public QObject {
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void slidesEndOnTheCell_data();
    void slidesEndOnTheCell();
};

// The rows are in menu order. In each row the interval multiplied by the speed is 360, one cell: 1
// × 360, 2 × 180, 4 × 90, 18 × 20.
void SpeedTest::items_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("X 0.5") << "Speed1"
                           << "X 0.5" << 1 << 360;
    QTest::newRow("X 1") << "Speed2"
                         << "X 1" << 2 << 180;
    QTest::newRow("X 2") << "Speed4"
                         << "X 2" << 4 << 90;
    // 18, not 16: it divides the 360-twip cell.
    QTest::newRow("X 4") << "Speed18"
                         << "X 4" << 18 << 20;
}

void SpeedTest::items()
{
    QFETCH(QString, item);
    QFETCH(int, speed);
    WindowHarness h;
    QAction* action = FindSpeedItem(h.form, item);
    QTEST(action->text().remove('&'), "caption");
    // From another speed, then the item twice: the second choice must not take the check away.
    (item == "Speed18" ? Probe(h.form).SpeedItems[0].Item : Probe(h.form).SpeedItems[3].Item)->trigger();
    action->trigger();
    action->trigger();

    // The step the board slides by is the speed column itself, in twips, so "Speed4" slides 4
    // twips at a time.
    QCOMPARE(int(h.form.Board().SlideStepTwips()), speed);
    // Only this one name may be checked, so a check left on the earlier item would make the
    // comparison fail.
    QCOMPARE(CheckedSpeeds(h.form), item);
    QCOMPARE(Probe(h.form).SpeedGroup->checkedAction(), action);

    // Shows a board first so that AUTO has something to play and can start its timer.
    h.Show(3, 3, "4 1 3 / 7 2 5 / 8 0 6");
    Probe(h.form).AutoButton->click();
    QVERIFY(Probe(h.form).AutoPlayTimer.isActive());
    QTEST(Probe(h.form).AutoPlayTimer.interval(), "interval");
}

void SpeedTest::slidesEndOnTheCell_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // In this board the blank sits at (720, 1080), and cells are 360 twips apart. Each row slides
    // the neighbour on one side into the blank: L moves tile 5 from 1080 to 720 across, and U
    // moves tile 7 from 1440 to 1080 down.
    for (const char* item : {"Speed1", "Speed2", "Speed4", "Speed18"}) {
        QTest::addRow("%s L", item) << item << "L" << 5 << QPointF(1080, 1080) << QPointF(720, 1080);
        QTest::addRow("%s R", item) << item << "R" << 4 << QPointF(360, 1080) << QPointF(720, 1080);
        QTest::addRow("%s U", item) << item << "U" << 7 << QPointF(720, 1440) << QPointF(720, 1080);
        QTest::addRow("%s D", item) << item << "D" << 2 << QPointF(720, 720) << QPointF(720, 1080);
    }
}

// Whatever the step, a slide ends exactly one cell on, in twips as well as on screen.
void SpeedTest::slidesEndOnTheCell()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(int, tile);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    WindowHarness h;
    FindSpeedItem(h.form, item)->trigger();
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    // Checks the starting cell before the move, so a wrong starting layout is not mistaken for a
    // bad slide.
    QCOMPARE(QPointF(h.form.Board().TileTwips(tile).x(), h.form.Board().TileTwips(tile).y()), from);

    // The buttons are picked by their captions (L, R, U, D), so exactly one button is clicked for
    // each row.
    for (QPushButton* direction :
        {Probe(h.form).LeftButton, Probe(h.form).RightButton, Probe(h.form).UpButton, Probe(h.form).DownButton})
        if (direction->text() == button)
            direction->click();

    // Nothing is awaited after the click, so the slide must already be finished when click()
    // returns.
    QCOMPARE(QPointF(h.form.Board().TileTwips(tile).x(), h.form.Board().TileTwips(tile).y()), to);
    const int dpi = h.form.logicalDpiX();
    // The widget's pixel position must be the twip target converted at the window's logical DPI,
    // so on-screen rounding cannot leave a tile off its cell.
    QCOMPARE(Probe(h.form).TileButtons[tile]->pos(), QPoint(TwipsToPixels(to.x(), dpi), TwipsToPixels(to.y(), dpi)));
    // However many steps the slide took, it counts as a single move.
    QCOMPARE(h.g().MoveCount, std::int16_t(1));
}

QTEST_MAIN(SpeedTest)
#include "speed_test.moc"
