// The splash picture and the timer that takes it away.
#include "form_harness.h"

// Each test builds its own FormHarness, so the splash starts over every time and no test depends
// on another's ticks or timer.
class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void startUp();
    void ticks_data();
    void ticks();
    void goesByItself();
};

void SplashTest::startUp()
{
    FormHarness h;
    QVERIFY(!h.form.Image1->isHidden());
    QVERIFY(h.form.Timer1.isActive());
    QCOMPARE(h.form.Timer1.interval(), 500);
    QCOMPARE(h.g().SplashTicks, std::int16_t(0));
    QVERIFY(h.g().ManualMode);
    QCOMPARE(h.g().Speed, std::int16_t(4));
}

void SplashTest::ticks_data()
{
    QTest::addColumn<bool>("board");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first tick") << false << 1 << true;
    QTest::newRow("second tick") << false << 2 << true;
    QTest::newRow("third tick") << false << 3 << true;
    QTest::newRow("fourth tick") << false << 4 << false;
    QTest::newRow("third tick, board dealt") << true << 3 << true;
    QTest::newRow("fourth tick, board dealt") << true << 4 << false;
}

// Timer1_Timer is called by hand, once per tick, so the test needs no waiting: the picture and its
// timer last through three ticks and both stop at the fourth, whether or not a board was dealt
// first.
void SplashTest::ticks()
{
    QFETCH(bool, board);
    QFETCH(int, ticks);
    QFETCH(bool, shown);
    FormHarness h;
    // Dealing a 3x3 board shows its eight tiles while the splash is still up, and it neither hides
    // the picture early nor delays its end.
    if (board)
        h.form.ai_3x3->trigger();

    for (int i = 0; i < ticks; ++i)
        h.form.Timer1_Timer();

    QCOMPARE(!h.form.Image1->isHidden(), shown);
    QCOMPARE(h.form.Timer1.isActive(), shown);
    QCOMPARE(int(h.g().SplashTicks), ticks);
    QCOMPARE(VisibleTiles(h.form), board ? 8 : 0);
}

// The real timer, with the event loop running: the picture goes, however long that takes.
void SplashTest::goesByItself()
{
    FormHarness h;
    QTRY_VERIFY_WITH_TIMEOUT(h.form.Image1->isHidden(), 60000);
    // The count stops at four: the tick that hides the picture also stops the timer, so no fifth
    // tick comes.
    QCOMPARE(h.g().SplashTicks, std::int16_t(4));
    QVERIFY(!h.form.Timer1.isActive());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
