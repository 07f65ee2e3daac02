// SPDX-License-Identifier: GPL-3.0-or-later
// The splash picture and the timer that takes it away.
#include "tests/ui/window_harness.h"

// Checks the start-up splash: the picture shows with a 500 ms timer running and a zero tick count,
// stays through three ticks and goes on the fourth, when the timer stops too. Most tests call
// OnSplashTick directly, so each tick is stepped by hand without waiting on the timer; only
// goesByItself lets the real timer run in the event loop. The start hint appears only once the
// splash has gone with no board dealt.
class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void startUp();
    void ticks_data();
    void ticks();
    void goesByItself();
    void startHint();
};

void SplashTest::startUp()
{
    WindowHarness h;
    QVERIFY(!Probe(h.form).SplashPicture->isHidden());
    QVERIFY(Probe(h.form).SplashTimer.isActive());
    QCOMPARE(Probe(h.form).SplashTimer.interval(), 500);
    QCOMPARE(Probe(h.form).SplashTicks, std::int16_t(0));
    QVERIFY(h.g().ManualMode);
    QCOMPARE(h.form.Board().SlideStepTwips(), std::int16_t(4));
}

void SplashTest::ticks_data()
{
    QTest::addColumn<bool>("board");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("shown");
    // The picture lasts three ticks whether or not a board was dealt meanwhile; the fourth tick
    // always takes it away.
    QTest::newRow("first tick") << false << 1 << true;
    QTest::newRow("second tick") << false << 2 << true;
    QTest::newRow("third tick") << false << 3 << true;
    QTest::newRow("fourth tick") << false << 4 << false;
    QTest::newRow("third tick, board dealt") << true << 3 << true;
    QTest::newRow("fourth tick, board dealt") << true << 4 << false;
}

void SplashTest::ticks()
{
    QFETCH(bool, board);
    QFETCH(int, ticks);
    QFETCH(bool, shown);
    WindowHarness h;
    if (board)
        Probe(h.form).SizeItems[0]->trigger();

    for (int i = 0; i < ticks; ++i)
        h.form.Splash().OnSplashTick();

    QCOMPARE(!Probe(h.form).SplashPicture->isHidden(), shown);
    QCOMPARE(Probe(h.form).SplashTimer.isActive(), shown);
    QCOMPARE(int(Probe(h.form).SplashTicks), ticks);
    // SizeItems[0] deals a board that shows 8 tiles; with nothing dealt, no tiles show.
    QCOMPARE(VisibleTiles(h.form), board ? 8 : 0);
    // The hint needs both conditions: the splash gone and the window empty.
    QCOMPARE(Probe(h.form).StartHint->isVisible(), !board && !shown);
}

// The real timer, with the event loop running: the picture goes, however long that takes.
void SplashTest::goesByItself()
{
    WindowHarness h;
    // Four ticks of 500 ms take about two seconds; the 60-second limit leaves room for a slow
    // event loop.
    QTRY_VERIFY_WITH_TIMEOUT(Probe(h.form).SplashPicture->isHidden(), 60000);
    QCOMPARE(Probe(h.form).SplashTicks, std::int16_t(4));
    QVERIFY(!Probe(h.form).SplashTimer.isActive());
}

// Shown when the splash leaves the window empty, gone as soon as a board is dealt or opened.
void SplashTest::startHint()
{
    WindowHarness h;
    QVERIFY(!Probe(h.form).StartHint->isVisible());
    for (int tick = 0; tick < 3; ++tick)
        h.form.Splash().OnSplashTick();
    QVERIFY(!Probe(h.form).StartHint->isVisible());

    h.form.Splash().OnSplashTick();

    QVERIFY(Probe(h.form).StartHint->isVisible());
    QCOMPARE(Probe(h.form).StartHint->text(), QString("Choose a board from the Type menu."));
    QVERIFY(h.form.centralWidget()->rect().contains(Probe(h.form).StartHint->geometry()));
    // Dealing a board hides the hint at once.
    Probe(h.form).SizeItems[0]->trigger();
    QVERIFY(!Probe(h.form).StartHint->isVisible());
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
