// SPDX-License-Identifier: GPL-3.0-or-later
// The play clock in the window: Time shows 0:00.0 until the first move, runs in tenths, and stands
// to the millisecond at the solve; the mark of an assisted game; and a screen reader that can read
// the time whenever it asks but is not told of every tenth.
#include "tests/ui/window_harness.h"

#include "ui/play/game_clock.h"

#include <QAccessible>
#include <QAccessibleEvent>

namespace {

std::uint64_t FakeNow = 0;
std::uint64_t ReadFakeClock()
{
    return FakeNow;
}

// Every accessibility event sent for the time, by kind.
QObject* WatchedTime = nullptr;
QList<QAccessible::Event> TimeEvents;
void RecordTimeEvent(QAccessibleEvent* event)
{
    if (event->object() == WatchedTime)
        TimeEvents << event->type();
}

// "1 2 3 / 4 5 6 / 0 7 8": Left twice solves it.
void ShowTwoFromHome(WindowHarness& h)
{
    FakeNow = 100000;
    h.g().Clock.Read = ReadFakeClock;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
}

} // namespace

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void runsFromTheFirstMoveAndStandsAtTheSolve();
    void texts_data();
    void texts();
    void assistedMark_data();
    void assistedMark();
    void screenReaderHearsOnlyTheFinalTime();
};

void ClockTest::runsFromTheFirstMoveAndStandsAtTheSolve()
{
    WindowHarness h;
    ShowTwoFromHome(h);
    const WidgetProbe::Window probe(h.form);
    QVERIFY(probe.TimeField->isVisible());
    QCOMPARE(probe.TimeCaption->text(), QStringLiteral("Time:"));
    FakeNow += 30000;
    QTest::qWait(250);
    QCOMPARE(probe.TimeField->text(), QStringLiteral("0:00.0"));

    h.form.Play().PlayMove(SlideWay::Left);
    FakeNow += 1234;
    QTRY_COMPARE(probe.TimeField->text(), QStringLiteral("0:01.2"));
    FakeNow += 60000;
    QTRY_COMPARE(probe.TimeField->text(), QStringLiteral("1:01.2"));

    FakeNow += 777;
    h.form.Play().PlayMove(SlideWay::Left);
    QVERIFY(h.g().Solved);
    QCOMPARE(probe.TimeField->text(), QStringLiteral("1:02.011"));
    FakeNow += 5000;
    QTest::qWait(250);
    QCOMPARE(probe.TimeField->text(), QStringLiteral("1:02.011"));
    QVERIFY(probe.AssistedMark->isHidden());

    // A new deal shows nothing on the clock again.
    h.form.Play().DealAgain();
    QCOMPARE(probe.TimeField->text(), QStringLiteral("0:00.0"));
}

void ClockTest::texts_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("finished");
    QTest::newRow("nothing") << qint64(0) << "0:00.0"
                             << "0:00.000";
    QTest::newRow("tenths cut, not rounded") << qint64(1999) << "0:01.9"
                                             << "0:01.999";
    QTest::newRow("last of the first minute") << qint64(59999) << "0:59.9"
                                              << "0:59.999";
    QTest::newRow("a minute") << qint64(60000) << "1:00.0"
                              << "1:00.000";
    QTest::newRow("minutes and seconds") << qint64(754321) << "12:34.3"
                                         << "12:34.321";
    QTest::newRow("last of the first hour") << qint64(3599999) << "59:59.9"
                                            << "59:59.999";
    QTest::newRow("an hour") << qint64(3600000) << "1:00:00.0"
                             << "1:00:00.000";
    QTest::newRow("the clock's top") << qint64(4294967295) << "1193:02:47.2"
                                     << "1193:02:47.295";
}

void ClockTest::texts()
{
    QFETCH(qint64, ms);
    QFETCH(QString, running);
    QFETCH(QString, finished);
    QCOMPARE(GameClock::RunningText(std::uint32_t(ms)), running);
    QCOMPARE(GameClock::FinalText(std::uint32_t(ms)), finished);
}

void ClockTest::assistedMark_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<bool>("assisted");
    QTest::newRow("moves by hand") << "right down" << false;
    QTest::newRow("undo and redo") << "right down undo undo redo" << false;
    QTest::newRow("hint") << "right hint" << true;
    QTest::newRow("auto") << "auto" << true;
    QTest::newRow("restart") << "right restart" << true;
    QTest::newRow("restart, then a new deal") << "right restart deal" << false;
}

// The mark comes with the move or the board that makes the game assisted, and a new deal takes it.
void ClockTest::assistedMark()
{
    QFETCH(QString, actions);
    QFETCH(bool, assisted);
    WindowHarness h;
    h.Show(3, 3, "8 6 7 / 2 5 4 / 3 1 0");
    GamePlay& play = h.form.Play();
    for (const QString& action : actions.split(' ')) {
        if (action == "right")
            play.PlayMove(SlideWay::Right);
        else if (action == "down")
            play.PlayMove(SlideWay::Down);
        else if (action == "undo")
            play.Undo();
        else if (action == "redo")
            play.Redo();
        else if (action == "hint")
            play.Hint();
        else if (action == "restart")
            play.Restart();
        else if (action == "deal")
            play.DealAgain();
        else if (action == "auto") {
            play.ToggleAutoPlay();
            h.TickUntilSolved(40);
        }
    }
    const WidgetProbe::Window probe(h.form);
    // A hint may wait for its plan.
    QTRY_COMPARE(!probe.AssistedMark->isHidden(), assisted);
    QCOMPARE(h.g().Assisted, assisted);
    if (assisted)
        QVERIFY(probe.AssistedMark->toolTip().contains(QStringLiteral("Hint")));
}

// The time has a name and a value a screen reader reads when it asks; where a screen reader
// listens, ten changes a second send no event, and only the final time is told. Without an
// accessibility bridge on the platform Qt sends no event at all, and that part is skipped.
void ClockTest::screenReaderHearsOnlyTheFinalTime()
{
    WindowHarness h;
    ShowTwoFromHome(h);
    const WidgetProbe::Window probe(h.form);
    QAccessible::setActive(true);
    WatchedTime = probe.TimeField;
    TimeEvents.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordTimeEvent);

    h.form.Play().PlayMove(SlideWay::Left);
    for (const char* shown : {"0:00.5", "0:01.0", "0:01.5", "0:02.0"}) {
        FakeNow += 500;
        QTRY_COMPARE(probe.TimeField->text(), QString::fromLatin1(shown));
    }
    const QList<QAccessible::Event> running = TimeEvents;
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(probe.TimeField);
    const QString name = readout->text(QAccessible::Name);
    const QString read = readout->text(QAccessible::Description);
    h.form.Play().PlayMove(SlideWay::Left);
    const QList<QAccessible::Event> finished = TimeEvents;
    const QString readFinal = readout->text(QAccessible::Description);
    const bool listened = QAccessible::isActive();

    QAccessible::installUpdateHandler(previous);
    QAccessible::setActive(false);
    WatchedTime = nullptr;
    QCOMPARE(name, QStringLiteral("Time"));
    QCOMPARE(read, QStringLiteral("0:02.0"));
    QCOMPARE(readFinal, QStringLiteral("0:02.000"));
    if (!listened)
        QSKIP("no accessibility bridge on this platform: Qt sends no events to count");
    QCOMPARE(running, QList<QAccessible::Event>());
    QCOMPARE(finished, QList<QAccessible::Event>({QAccessible::DescriptionChanged}));
}

QTEST_MAIN(ClockTest)
#include "clock_test.moc"
