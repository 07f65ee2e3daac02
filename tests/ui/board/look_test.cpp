// SPDX-License-Identifier: GPL-3.0-or-later
// The board's looks: Classic is the window as it always was, Modern follows the desktop's light or
// dark palette with strong contrast, and the choice is remembered.
#include "tests/ui/remembering_run.h"

#include "ui/looks/board_look.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const char* const Board3x3 = "1 2 3 / 4 0 5 / 6 7 8";

QImage Drawn(MainWindow& form)
{
    return form.centralWidget()->grab().toImage();
}

QPalette DesktopPalette(bool dark)
{
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x2A, 0x2A, 0x2E) : QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    return palette;
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void classicIsTheWindowAsItWas();
    void modernDrawsEveryControl();
    void modernFollowsTheDesktop_data();
    void modernFollowsTheDesktop();
    void lookIsRemembered();
};

// Modern and back: every pixel of the board as in a window that was never anything but Classic.
void LookTest::classicIsTheWindowAsItWas()
{
    WindowHarness plain;
    plain.Show(3, 3, Board3x3);
    WindowHarness switched;
    switched.Show(3, 3, Board3x3);
    QVERIFY(Probe(switched.form).ClassicLookItem->isChecked());

    Probe(switched.form).ModernLookItem->trigger();
    QVERIFY(Drawn(switched.form) != Drawn(plain.form));
    Probe(switched.form).ClassicLookItem->trigger();

    QCOMPARE(Drawn(switched.form), Drawn(plain.form));
}

// The same controls in the same places, drawn anew: the ground, the tiles and buttons, the counts
// without their boxes; the layout and the texts stay.
void LookTest::modernDrawsEveryControl()
{
    WindowHarness h;
    h.Show(3, 3, Board3x3);
    const QRect tile = Probe(h.form).TileButtons[1]->geometry();
    const QString moves = Probe(h.form).MoveCountField->text();

    Probe(h.form).ModernLookItem->trigger();

    const ModernColours colours = h.form.Looks().Colours();
    QCOMPARE(h.form.centralWidget()->palette().color(QPalette::Window), colours.Background);
    QVERIFY(qobject_cast<ModernStyle*>(Probe(h.form).TileButtons[1]->style()) != nullptr);
    QVERIFY(qobject_cast<ModernStyle*>(Probe(h.form).AutoButton->style()) != nullptr);
    QCOMPARE(Probe(h.form).TileButtons[1]->palette().color(QPalette::ButtonText), colours.Number);
    QVERIFY(!Probe(h.form).MoveCountField->hasFrame());
    QCOMPARE(Probe(h.form).MovesCaption->palette().color(QPalette::WindowText), colours.Caption);
    QCOMPARE(Probe(h.form).TileButtons[1]->geometry(), tile);
    QCOMPARE(Probe(h.form).MoveCountField->text(), moves);
    // A move is made as in Classic.
    Probe(h.form).LeftButton->click();
    QCOMPARE(h.g().MoveCount, std::int16_t(1));
}

void LookTest::modernFollowsTheDesktop_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// The ground takes the desktop's side, light or dark, and every text on it or on a tile stands out
// by at least 4.5 to 1, as the accessibility guidelines ask of normal text.
void LookTest::modernFollowsTheDesktop()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DesktopPalette(dark));
    WindowHarness h;
    h.Show(3, 3, Board3x3);
    Probe(h.form).ModernLookItem->trigger();
    const ModernColours colours = h.form.Looks().Colours();
    // Pictures of both looks for whoever asks, as the README shows them.
    if (const QString folder = qEnvironmentVariable("TILVANE_LOOK_SHOTS"); !folder.isEmpty()) {
        while (Probe(h.form).SplashTimer.isActive())
            h.form.Splash().OnSplashTick();
        h.Show(4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 0 11 / 13 14 15 12");
        for (const double factor : {1.0, 2.0}) {
            h.form.Sizer().SetScaleFactor(factor);
            QTest::qWait(100);
            const QString name =
                QStringLiteral("%1/modern-%2-x%3.png").arg(folder, dark ? "dark" : "light").arg(factor);
            QVERIFY(h.form.grab().save(name));
        }
    }
    QApplication::setPalette(before);

    QCOMPARE(colours.Background.lightness() < 128, dark);
    QCOMPARE(h.form.centralWidget()->palette().color(QPalette::Window).lightness() < 128, dark);
    for (const QColor& face : {colours.FaceTop, colours.FaceBottom})
        QVERIFY2(ContrastRatio(colours.Number, face) >= 4.5,
            qPrintable(QString::number(ContrastRatio(colours.Number, face))));
    QVERIFY(ContrastRatio(colours.Caption, colours.Background) >= 4.5);
    QVERIFY(ContrastRatio(colours.Number, colours.Background) >= 4.5);
    QVERIFY(ContrastRatio(colours.Notice, colours.Background) >= 4.5);
    QVERIFY(ContrastRatio(Qt::black, Qt::white) > 20.9);
}

void LookTest::lookIsRemembered()
{
    MemoryPlace place;
    {
        RememberingRun first(place);
        Probe(first.h.form).ModernLookItem->trigger();
        Probe(first.h.form).ExitItem->trigger();
    }
    RememberingRun second(place);
    QVERIFY(Probe(second.h.form).ModernLookItem->isChecked());
    QCOMPARE(second.h.form.Looks().Current(), Look::Modern);
    QCOMPARE(second.h.form.centralWidget()->palette().color(QPalette::Window),
        second.h.form.Looks().Colours().Background);
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
