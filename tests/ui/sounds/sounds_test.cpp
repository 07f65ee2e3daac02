// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds: a slide is heard once however many tiles it carries, a solved board once; --mute
// silences one run and leaves the choice remembered; without a sound device the game plays on as
// if nothing were missing; and a slide heard costs no allocation.
#include "tests/ui/remembering_run.h"

#include "tests/support/allocation_counter.h"
#include "ui/play/game_events.h"
#include "ui/sounds/game_sounds.h"
#include "ui/sounds/sound_player.h"
#include "ui/sounds/sound_synthesis.h"
#include "ui/sounds/sounds_module.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>

#include <memory>

namespace {

struct Heard {
    int Slides = 0;
    int Solved = 0;
};

// A player that counts what it is asked to play, and allocates nothing doing it.
class CountingPlayer : public SoundPlayer {
public:
    explicit CountingPlayer(Heard& heard) : Counts(heard) {}
    void PlaySlide() override { ++Counts.Slides; }
    void PlaySolved() override { ++Counts.Solved; }

private:
    Heard& Counts;
};

// "L L | u | r": L, R, U and D press the buttons, u and r choose Undo and Redo, "off" and "on"
// choose View > Sound, and | lets the event loop turn, as it does between two of the player's
// clicks. What comes between two bars happens in one turn, as the tiles of a line slide.
void PlayInTurns(MainWindow& form, const QString& play)
{
    for (const QString& word : play.split(' ', Qt::SkipEmptyParts)) {
        if (word == "|")
            QCoreApplication::processEvents();
        else if (word == "u")
            Probe(form).UndoItem->trigger();
        else if (word == "r")
            Probe(form).RedoItem->trigger();
        else if (word == "off" || word == "on")
            Probe(form).SoundItem->trigger();
        else if (word == "L")
            Probe(form).LeftButton->click();
        else if (word == "R")
            Probe(form).RightButton->click();
        else if (word == "U")
            Probe(form).UpButton->click();
        else
            Probe(form).DownButton->click();
    }
}

// Every message Qt is given while it stands, besides the offscreen platform's remarks on what it
// cannot do; each is still printed as before.
class MessageCounter {
public:
    MessageCounter()
    {
        Lines.clear();
        Previous = qInstallMessageHandler(&MessageCounter::Count);
    }
    ~MessageCounter() { qInstallMessageHandler(Previous); }

    static inline QStringList Lines;

private:
    static void Count(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (!text.startsWith("This plugin does not support"))
            Lines << text;
        Previous(type, context, text);
    }

    static inline QtMessageHandler Previous = nullptr;
};

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aSlideIsHeardOncePerTurn_data();
    void aSlideIsHeardOncePerTurn();
    void everyAutoPlayMoveIsHeardAndTheSolveOnce();
    void muteSilencesOneRunOnly_data();
    void muteSilencesOneRunOnly();
    void theModuleHoldsTheSoundsSynthesised();
    void theModuleWaitsForTheEndOfTheStartAndForSound();
    void withoutASoundDeviceThePlayGoesOn();
    void aSlideHeardAllocatesNothing();
};

// No sound server here, whatever the machine has: the tests that load the module see what a
// machine without a sound device sees.
void SoundsTest::initTestCase()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/tilvane-test-no-sound-server");
}

void SoundsTest::aSlideIsHeardOncePerTurn_data()
{
    QTest::addColumn<QString>("play");
    QTest::addColumn<int>("slides");
    QTest::newRow("a move") << "L" << 1;
    QTest::newRow("three tiles in one turn, as a line slides") << "L R L" << 1;
    QTest::newRow("three moves, a turn each") << "L | R | L" << 3;
    QTest::newRow("undo and redo") << "L | u | r" << 3;
    QTest::newRow("a move refused") << "L | L" << 1;
    QTest::newRow("Sound off") << "off | L | R" << 0;
    QTest::newRow("Sound off, then on again") << "off | L | on | R" << 1;
}

void SoundsTest::aSlideIsHeardOncePerTurn()
{
    QFETCH(QString, play);
    QFETCH(int, slides);
    WindowHarness h;
    Heard heard;
    h.form.Sounds().PlayThrough(std::make_unique<CountingPlayer>(heard));
    h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    QCoreApplication::processEvents();

    PlayInTurns(h.form, play);

    QCOMPARE(heard.Slides, slides);
    QCOMPARE(heard.Solved, 0);
}

// At the fastest speed, on the auto-play timer, a move a tick and each tick a turn of the event
// loop: every move is heard, none waits for its sound, and the end is heard once.
void SoundsTest::everyAutoPlayMoveIsHeardAndTheSolveOnce()
{
    WindowHarness h;
    Heard heard;
    h.form.Sounds().PlayThrough(std::make_unique<CountingPlayer>(heard));
    Probe(h.form).SpeedItems[3].Item->trigger();
    h.Show(3, 3, "8 6 7 / 2 5 4 / 3 1 0");

    Probe(h.form).AutoButton->click();

    QTRY_VERIFY_WITH_TIMEOUT(h.g().Solved, 60000);
    QCOMPARE(heard.Slides, int(h.g().MoveCount));
    QCOMPARE(heard.Solved, 1);
}

void SoundsTest::muteSilencesOneRunOnly_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("play");
    QTest::addColumn<bool>("nextRun");
    QTest::newRow("Sound remembered on") << true << "" << true;
    QTest::newRow("Sound remembered off") << false << "" << false;
    QTest::newRow("Sound turned on in the muted run") << false << "on" << true;
}

// The muted run shows Sound unchecked and plays nothing; the next run, without --mute, has what
// the player last chose, which the muted run itself changes only if the player chooses Sound.
void SoundsTest::muteSilencesOneRunOnly()
{
    QFETCH(bool, remembered);
    QFETCH(QString, play);
    QFETCH(bool, nextRun);
    MemoryPlace place;
    if (!remembered) {
        RememberingRun before(place);
        Probe(before.h.form).SoundItem->trigger();
        Probe(before.h.form).ExitItem->trigger();
    }
    {
        QSettings settings(place.SettingsPath(), QSettings::IniFormat);
        WindowHarness muted([&](MainWindow& form) {
            form.Sounds().MuteThisRun();
            form.RememberIn(settings, place.KeptGamePath());
            form.ShowAsLeft();
        });
        Heard heard;
        muted.form.Sounds().PlayThrough(std::make_unique<CountingPlayer>(heard));
        muted.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
        QVERIFY(!Probe(muted.form).SoundItem->isChecked());
        PlayInTurns(muted.form, play + " | L");
        QCOMPARE(heard.Solved, play.isEmpty() ? 0 : 1);
        Probe(muted.form).ExitItem->trigger();
    }

    RememberingRun next(place);

    QCOMPARE(Probe(next.h.form).SoundItem->isChecked(), nextRun);
    QCOMPARE(next.h.form.Sounds().IsOn(), nextRun);
}

// The sounds the module plays are those the build synthesised, byte for byte, where its player
// looks for them: the module needs no file beside it.
void SoundsTest::theModuleHoldsTheSoundsSynthesised()
{
    QVERIFY(FindSoundsModule().Function != nullptr);
    const auto bytes = [](const std::vector<std::uint8_t>& wav) {
        return QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()));
    };
    QFile slide(":/tilvane/sounds/slide.wav");
    QFile solved(":/tilvane/sounds/solved.wav");
    QVERIFY(slide.open(QIODevice::ReadOnly));
    QVERIFY(solved.open(QIODevice::ReadOnly));

    QCOMPARE(slide.readAll(), bytes(WavFile(SlideSamples())));
    QCOMPARE(solved.readAll(), bytes(WavFile(SolvedSamples())));
}

// The module is loaded once the splash has gone, never before, and only when Sound is on: a
// player who keeps Sound off never loads it.
void SoundsTest::theModuleWaitsForTheEndOfTheStartAndForSound()
{
    WindowHarness h;
    QSignalSpy loaded(&h.form.Sounds(), &GameSounds::ModuleLoaded);
    Probe(h.form).SoundItem->trigger();
    Probe(h.form).SoundItem->trigger();
    QTest::qWait(100);
    QCOMPARE(loaded.count(), 0);
    Probe(h.form).SoundItem->trigger();

    h.form.Sounds().LoadModuleWhenOn();
    QTest::qWait(100);
    QCOMPARE(loaded.count(), 0);

    Probe(h.form).SoundItem->trigger();
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.count(), 1);
}

// The real module, on a machine without a sound device: at most Qt's one line on the terminal,
// then a game played to its end as it would be with sound, and nothing more said.
void SoundsTest::withoutASoundDeviceThePlayGoesOn()
{
    const MessageCounter messages;
    WindowHarness h;
    QSignalSpy loaded(&h.form.Sounds(), &GameSounds::ModuleLoaded);
    h.form.Sounds().LoadModuleWhenOn();
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.first().first().toBool(), false);
    QVERIFY2(MessageCounter::Lines.size() <= 1, qPrintable(MessageCounter::Lines.join('\n')));
    const QStringList afterLoading = MessageCounter::Lines;

    Probe(h.form).SpeedItems[3].Item->trigger();
    h.Show(3, 3, "8 6 7 / 2 5 4 / 3 1 0");
    Probe(h.form).AutoButton->click();

    QTRY_VERIFY_WITH_TIMEOUT(h.g().Solved, 60000);
    QCOMPARE(int(h.boxes.size()), 1);
    QCOMPARE(MessageCounter::Lines, afterLoading);
}

// The first slide may set up what playing takes; from the second on, a slide heard and the turn
// after it allocate nothing, as a move itself allocates nothing.
void SoundsTest::aSlideHeardAllocatesNothing()
{
    const long counterBefore = AllocationCount();
    auto counted = std::make_unique<int>(1);
    QVERIFY(AllocationCount() > counterBefore);
    GameEvents events;
    GameSounds sounds(events, nullptr);
    Heard heard;
    sounds.PlayThrough(std::make_unique<CountingPlayer>(heard));
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    events.TileMoved(8, Cell{3, 3}, Cell{2, 3}, 1);
    emit loop->awake();

    const long before = AllocationCount();
    for (std::int16_t move = 2; move <= 100; ++move) {
        events.TileMoved(8, Cell{2, 3}, Cell{3, 3}, move);
        emit loop->awake();
    }
    events.BoardSolved();
    const long allocations = AllocationCount() - before;

    QCOMPARE(allocations, 0L);
    QCOMPARE(heard.Slides, 100);
    QCOMPARE(heard.Solved, 1);
}

QTEST_MAIN(SoundsTest)
#include "sounds_test.moc"
