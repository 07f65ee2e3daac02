// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings from one run to the next: what a settings file brings back, what nonsense
// in it costs, where a window off every screen goes, and what an exit writes for the next run.
#include "tests/ui/remembering_run.h"

#include "ui/files/settings.h"
#include "ui/files/settings_file.h"
#include "ui/looks/tile_faces.h"
#include "ui/sounds/game_sounds.h"
#include "ui/windows/file_dialog.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScreen>

#include <functional>
#include <optional>

namespace {

// One thing the window remembers, as the player meets it.
QString Aspect(MainWindow& form, const QString& aspect)
{
    // Joins the names of the checked speed items with the board's slide step, so a row proves both
    // that the menu shows the speed and that play uses it.
    if (aspect == "speed")
        return CheckedSpeeds(form) + QStringLiteral(" step %1").arg(form.Board().SlideStepTwips());
    if (aspect == "custom")
        return CustomChoice(form);
    // Answers the open dialog with a runner that records the folder it shows and returns no file,
    // as if the player cancelled, so reading this aspect opens nothing and leaves the game as it
    // was.
    if (aspect == "folder") {
        QString shownIn;
        GameFileDialog::Of(form).SetRunner([&](QFileDialog& dialog) {
            shownIn = dialog.directory().absolutePath();
            return std::optional<QString>();
        });
        Probe(form).OpenItem->trigger();
        return shownIn;
    }
    // The client area's corner, which the settings' Left and Top are compared against, as in the
    // "place" row where Left=120 and Top=90 read back as "120,90".
    if (aspect == "place")
        return QStringLiteral("%1,%2").arg(form.geometry().x()).arg(form.geometry().y());
    // The corner the window returns to when it is no longer maximised, which is the one place that
    // stays readable while maximised.
    if (aspect == "normal place")
        return QStringLiteral("%1,%2").arg(form.normalGeometry().x()).arg(form.normalGeometry().y());
    // Measured with the frame, so a Width and Height of 500 and 400 read back as "500x400".
    if (aspect == "size")
        return QStringLiteral("%1x%2").arg(form.frameGeometry().width()).arg(form.frameGeometry().height());
    if (aspect == "maximised")
        return form.isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal");
    if (aspect == "shortest")
        return Probe(form).ShortSolutionsItem->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    // Reports a mismatch as its own string rather than picking one side, so a row fails whenever
    // the menu and the moves disagree.
    if (aspect == "controls") {
        // As the items are checked, and as the play reads them.
        const MoveControls& chosen = form.Actions().Controls();
        const MoveControls checked{Probe(form).WholeLinesItem->isChecked(), Probe(form).HoverMovesItem->isChecked(),
            Probe(form).ArrowsMoveBlankItem->isChecked()};
        if (!(chosen == checked))
            return QStringLiteral("checks and play differ");
        return QStringLiteral("lines %1, hovering %2, blank arrows %3")
            .arg(chosen.WholeLines ? "on" : "off", chosen.HoverMoves ? "on" : "off",
                chosen.ArrowsMoveBlank ? "on" : "off");
    }
    // The item as the player sees it, and whether the sounds play, which must agree.
    if (aspect == "sound") {
        // A checked item with silent sounds, or the reverse, gives its own string, which no row
        // expects.
        const bool checked = Probe(form).SoundItem->isChecked();
        if (checked != form.Sounds().IsOn())
            return QStringLiteral("item and sounds differ");
        return checked ? QStringLiteral("on") : QStringLiteral("off");
    }
    // Picture or numbers, an optional " with numbers", then the face's picture, as in "picture
    // with numbers, hills".
    if (aspect == "tiles") {
        QString shown = Probe(form).PictureItem->isChecked() ? QStringLiteral("picture") : QStringLiteral("numbers");
        shown += Probe(form).ShowNumbersItem->isChecked() ? QStringLiteral(" with numbers") : QString();
        return shown + QStringLiteral(", ") + form.Faces().Picture();
    }
    // The texts of every checked colouring item in menu order, for example "By Row"; an empty
    // string when none is checked.
    if (aspect == "colours") {
        QStringList checked;
        for (const auto& [colouring, item] : Probe(form).ColouringItems)
            if (item->isChecked())
                checked << item->text();
        return checked.join(' ');
    }
    // An unknown aspect name gives a string no row expects, so a misspelt row fails its
    // comparison.
    return QStringLiteral("no such aspect");
}

// Every aspect but "normal place", in one string, so two windows can be compared whole and a
// difference names the aspect that differs.
QString Everything(MainWindow& form)
{
    QStringList aspects;
    // "folder" triggers the Open item through its runner, which is part of reading every window
    // this way.
    for (const char* aspect : {"speed", "custom", "folder", "place", "size", "maximised", "shortest", "controls",
             "sound", "colours", "tiles"})
        aspects << QStringLiteral("%1: %2").arg(aspect, Aspect(form, aspect));
    return aspects.join("; ");
}

// "Key=value; Key=value" into the settings file, with "<scratch>" standing for the scratch folder.
void WriteSettings(const MemoryPlace& place, const QString& written)
{
    // In INI form a slash in a key makes a group, so "Custom/Columns=10" lands as Columns under
    // [Custom] and a bare "Speed" under [General].
    QSettings settings(place.SettingsPath(), QSettings::IniFormat);
    // An empty string writes no key at all; each pair splits at its first '=', with the key before
    // it and everything after it, '=' signs included, as the value.
    for (const QString& pair : written.split("; ", Qt::SkipEmptyParts))
        settings.setValue(pair.section('=', 0, 0),
            QString(pair.section('=', 1)).replace("<scratch>", place.Folder.path()));
}

// Bytes of no meaning, the same at every run.
QByteArray RandomBytes(int size)
{
    // Seeded with the size, so two calls with one size give the same bytes and a failing row can
    // be run again.
    QByteArray bytes(size, Qt::Uninitialized);
    // Fills size / 4 words, so only a size that is a multiple of 4 has every byte set; the 60 KiB
    // and 8 MiB used here both are.
    QRandomGenerator(size).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// The sizes and positions below are drawn for the offscreen platform's one screen.
const QRect OffscreenScreen(0, 0, 800, 800);

} // namespace

// Qt Test runs each slot once per row that its _data slot adds, with initTestCase first of all.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readAtStartUp_data();
    void readAtStartUp();
    void nonsenseGivesDefaults_data();
    void nonsenseGivesDefaults();
    void placeOffScreen_data();
    void placeOffScreen();
    void titleBarOnScreens_data();
    void titleBarOnScreens();
    void rememberedAcrossRuns_data();
    void rememberedAcrossRuns();
    void maximisedRunsKeepTheNormalFrame();
    void whatCannotBeTheProgramsFileIsSetAside_data();
    void whatCannotBeTheProgramsFileIsSetAside();
};

void SettingsTest::initTestCase()
{
    // Every expected place and size below assumes this 800 by 800 screen, so a different platform
    // fails here at once, not row by row later.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), OffscreenScreen);
}

// Each row gives settings to write, the aspect to read after start-up and what that aspect must
// show.
void SettingsTest::readAtStartUp_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<QString>("shown");
    QTest::newRow("X 0.5") << "Speed=1"
                           << "speed"
                           << "Speed1 step 1";
    QTest::newRow("X 1") << "Speed=2"
                         << "speed"
                         << "Speed2 step 2";
    QTest::newRow("X 4") << "Speed=18"
                         << "speed"
                         << "Speed18 step 18";
    QTest::newRow("Custom 10 x 3") << "Custom/Columns=10; Custom/Rows=3"
                                   << "custom"
                                   << "10 x 3";
    QTest::newRow("Custom 3 x 10") << "Custom/Columns=3; Custom/Rows=10"
                                   << "custom"
                                   << "3 x 10";
    QTest::newRow("place") << "Window/Left=120; Window/Top=90"
                           << "place"
                           << "120,90";
    // A Left of -100 is kept: part of the window may lie off the left as long as enough of its
    // title bar stays reachable.
    QTest::newRow("place partly off the left") << "Window/Left=-100; Window/Top=40"
                                               << "place"
                                               << "-100,40";
    QTest::newRow("size") << "Window/Width=500; Window/Height=400"
                          << "size"
                          << "500x400";
    // A size of 3000 by 2000 shrinks to the whole 800 by 800 screen.
    QTest::newRow("size larger than the screen") << "Window/Width=3000; Window/Height=2000"
                                                 << "size"
                                                 << "800x800";
    QTest::newRow("maximised") << "Window/Maximised=true"
                               << "maximised"
                               << "maximised";
    // "<scratch>" is replaced both in the value written and in the text expected, since the
    // scratch folder differs each run.
    QTest::newRow("folder") << "Files/Folder=<scratch>"
                            << "folder"
                            << "<scratch>";
    QTest::newRow("Shortest Solutions") << "Move/ShortestSolutions=true"
                                        << "shortest"
                                        << "on";
    QTest::newRow("whole lines") << "Move/WholeLines=true"
                                 << "controls"
                                 << "lines on, hovering off, blank arrows off";
    QTest::newRow("every control") << "Move/WholeLines=true; Move/HoverMoves=true; Move/ArrowsMoveBlank=true"
                                   << "controls"
                                   << "lines on, hovering on, blank arrows on";
    QTest::newRow("Sound off") << "View/Sound=false"
                               << "sound"
                               << "off";
    QTest::newRow("colours by row") << "View/Colours=ByRow"
                                    << "colours"
                                    << "By Row";
    QTest::newRow("colours fringe") << "View/Colours=Fringe"
                                    << "colours"
                                    << "Fringe";
    QTest::newRow("a picture") << "View/Tiles=Picture; View/Picture=hills"
                               << "tiles"
                               << "picture with numbers, hills";
    QTest::newRow("a picture of the player's own, no numbers")
        << "View/Tiles=Picture; View/ShowNumbers=false; View/Picture=<scratch>/photo.jpg"
        << "tiles"
        << "picture, <scratch>/photo.jpg";
}

// Writes the row's settings, starts a window that reads them, and checks one aspect.
void SettingsTest::readAtStartUp()
{
    QFETCH(QString, written);
    QFETCH(QString, aspect);
    QFETCH(QString, shown);
    MemoryPlace place;
    WriteSettings(place, written);

    RememberingRun run(place);

    // The expected text gets the same scratch folder that WriteSettings put in the file.
    QCOMPARE(Aspect(run.h.form, aspect), shown.replace("<scratch>", place.Folder.path()));
}

// "written" holds settings to write through QSettings; "file" holds raw bytes that replace the
// file, a null array for none, or "folder" to put a folder where the file belongs.
void SettingsTest::nonsenseGivesDefaults_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("file");
    // A default QByteArray is null, which tells it apart from the empty but non-null one in the
    // next row.
    const QByteArray none;
    QTest::newRow("no settings file") << "" << none;
    // Non-null and empty, so an empty settings file is written rather than none.
    QTest::newRow("empty file") << "" << QByteArray("");
    static const char garbage[] = "\x00\xff\xfe[Window\x01=\x02\n\xc3\x28Speed==18\x00";
    // sizeof minus one drops only the terminating zero, so the zero bytes inside the string are
    // kept, which a plain char pointer constructor would stop at.
    QTest::newRow("binary garbage") << "" << QByteArray(garbage, sizeof garbage - 1);
    // Not bytes to write but a marker checked in the test, which makes the settings path a folder.
    QTest::newRow("settings file is a folder") << "" << QByteArray("folder");
    QTest::newRow("speed 8") << "Speed=8" << none;
    QTest::newRow("speed 0") << "Speed=0" << none;
    QTest::newRow("speed in words") << "Speed=fast" << none;
    QTest::newRow("Custom 11 x 5") << "Custom/Columns=11; Custom/Rows=5" << none;
    QTest::newRow("Custom 2 x 4") << "Custom/Columns=2; Custom/Rows=4" << none;
    QTest::newRow("Custom columns only") << "Custom/Columns=5" << none;
    QTest::newRow("Custom in words") << "Custom/Columns=five; Custom/Rows=six" << none;
    QTest::newRow("place in words") << "Window/Left=left; Window/Top=10" << none;
    QTest::newRow("place without its top") << "Window/Left=100" << none;
    // A Left no desktop reaches, to be dropped like any other unreachable place.
    QTest::newRow("place beyond any desktop") << "Window/Left=99999999; Window/Top=20" << none;
    QTest::newRow("size 0 x 0") << "Window/Width=0; Window/Height=0" << none;
    QTest::newRow("size negative") << "Window/Width=-400; Window/Height=300" << none;
    QTest::newRow("size in words") << "Window/Width=wide; Window/Height=300" << none;
    QTest::newRow("maximised yes") << "Window/Maximised=yes" << none;
    QTest::newRow("folder gone") << "Files/Folder=<scratch>/gone" << none;
    // The folder setting names the settings file itself, which the scratch folder holds, so it
    // names a file, not a folder.
    QTest::newRow("folder is a file") << "Files/Folder=<scratch>/tilvane.conf" << none;
    QTest::newRow("Shortest Solutions yes") << "Move/ShortestSolutions=yes" << none;
    QTest::newRow("controls in other words")
        << "Move/WholeLines=1; Move/HoverMoves=on; Move/ArrowsMoveBlank=TRUE" << none;
    // Sound is on by default: a word that is neither of the two written leaves it on.
    QTest::newRow("Sound no") << "View/Sound=no" << none;
    // Only the exact lower-case word turns the sound off; "FALSE" leaves the default.
    QTest::newRow("Sound off in capitals") << "View/Sound=FALSE" << none;
    QTest::newRow("colours in other words") << "View/Colours=Rainbow" << none;
    // Colourings are read by name, so a number is refused.
    QTest::newRow("colours as a number") << "View/Colours=2" << none;
    QTest::newRow("tiles in other words") << "View/Tiles=Photo; View/ShowNumbers=no" << none;
    QTest::newRow("an unknown built-in picture") << "View/Picture=sunset" << none;
    // A relative picture path is refused and gives the default picture.
    QTest::newRow("a picture's path from elsewhere") << "View/Picture=pictures/photo.jpg" << none;
}

// Whatever is wrong, the window starts as one that remembers nothing, without a word.
void SettingsTest::nonsenseGivesDefaults()
{
    // The settings are written first, then raw bytes or a folder may replace them; every row that
    // uses "file" writes no keys.
    QFETCH(QString, written);
    QFETCH(QByteArray, file);
    MemoryPlace place;
    WriteSettings(place, written);
    // mkdir succeeds only because these rows wrote no keys, so nothing stands at the settings path
    // yet.
    if (file == "folder") {
        QVERIFY(QDir(place.Folder.path()).mkdir("tilvane.conf"));
    } else if (!file.isNull()) {
        // Opening for writing truncates, so the row's bytes are the whole file.
        QFile raw(place.SettingsPath());
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(file);
    }
    // A scratch place with no file gives what a first run shows, so the expected defaults come
    // from the program and are not written out here.
    MemoryPlace nothing;
    RememberingRun firstStart(nothing);

    RememberingRun run(place);

    // Compared aspect by aspect through Everything, so a setting that slipped through shows up by
    // name.
    QCOMPARE(Everything(run.h.form), Everything(firstStart.h.form));
    // No message box may have been shown about the bad file.
    QVERIFY(run.h.boxes.empty());
    // And the exit neither stumbles on it.
    Probe(run.h.form).ExitItem->trigger();
    // The exit has run to its end and hidden the window, even with the folder or the garbage still
    // at the settings path.
    QVERIFY(!run.h.form.isVisible());
}

// Each row is a written top-left corner for a 400 by 300 window and whether the run keeps it.
void SettingsTest::placeOffScreen_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<bool>("kept");
    QTest::newRow("far up and left") << QPoint(-5000, -5000) << false;
    QTest::newRow("right of the screen") << QPoint(2000, 100) << false;
    QTest::newRow("below the screen") << QPoint(100, 5000) << false;
    QTest::newRow("title bar above the top") << QPoint(100, -40) << false;
    // At x 700 only 100 of the 400 pixels of width stay on the 800-wide screen, and the place is
    // dropped.
    QTest::newRow("all but the right half's corner off the right") << QPoint(700, 100) << false;
    // At x -150, 250 of the 400 pixels stay on screen, and the place is kept.
    QTest::newRow("half off the left") << QPoint(-150, 100) << true;
    // With a top of 780 the title bar sits in the last 20 rows of the screen and 300 pixels of
    // width are on it, so it stays reachable.
    QTest::newRow("near the bottom right") << QPoint(500, 780) << true;
}

// A place the player could not reach is forgotten for the place a first run has.
void SettingsTest::placeOffScreen()
{
    QFETCH(QPoint, place);
    QFETCH(bool, kept);
    MemoryPlace memory;
    WriteSettings(memory, QStringLiteral("Window/Left=%1; Window/Top=%2; Window/Width=400; Window/Height=300")
                              .arg(place.x())
                              .arg(place.y()));
    // A window that read no settings, whose corner is the first-run place an unreachable one falls
    // back to.
    WindowHarness plain;

    RememberingRun run(memory);

    // A dropped place gives the plain window's corner, not one clamped onto the screen.
    QCOMPARE(run.h.form.geometry().topLeft(), kept ? place : plain.form.geometry().topLeft());
    // The written size survives even when the place is dropped.
    QCOMPARE(run.h.form.frameGeometry().size(), QSize(400, 300));
}

void SettingsTest::titleBarOnScreens_data()
{
    // A frame rectangle and whether its title bar counts as reachable on the two screens built in
    // the test.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("onScreens");
    // Two screens side by side, the second lower down, so that a gap lies above it.
    QTest::newRow("on the first") << QRect(100, 100, 400, 300) << true;
    // Its top at y 300 spans x 1500 to 1900: 100 pixels on the first screen and 300 on the second,
    // all of them on a screen.
    QTest::newRow("on the second") << QRect(1500, 300, 400, 300) << true;
    // Its top at y 100 is on the first screen only from x 1500 to 1600; the other 300 pixels lie
    // above the second screen, which starts at y 200.
    QTest::newRow("over the gap above the second") << QRect(1500, 100, 400, 300) << false;
    QTest::newRow("half off the left") << QRect(-150, 100, 400, 300) << true;
    // At x -250 only 150 of the 400 pixels remain, against 250 in the row before, which is kept.
    QTest::newRow("more than half off the left") << QRect(-250, 100, 400, 300) << false;
    QTest::newRow("top edge a little above") << QRect(100, -5, 400, 300) << true;
    // A top of -5 is kept and -20 is not: only a little of the title bar may be above the screen.
    QTest::newRow("title bar above the top") << QRect(100, -20, 400, 300) << false;
    // Only the frame's last 10 rows are on screen, with the title bar 290 rows above.
    QTest::newRow("only the bottom edge on screen") << QRect(100, -290, 400, 300) << false;
    QTest::newRow("far away") << QRect(-5000, -5000, 400, 300) << false;
}

void SettingsTest::titleBarOnScreens()
{
    QFETCH(QRect, frame);
    QFETCH(bool, onScreens);
    // The function is called on screens made up here, so the gap and the second screen can be
    // tried on the offscreen platform's single screen.
    const QList<QRect> screens{QRect(0, 0, 1600, 1000), QRect(1600, 200, 1280, 800)};
    QCOMPARE(TitleBarOnScreens(frame, screens), onScreens);
}

// Each row names an action done in a first run, the aspect read in a second run, and what it must
// show there.
void SettingsTest::rememberedAcrossRuns_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("aspect");
    QTest::addColumn<QString>("shown");
    // "nothing" rows pin the defaults: speed 4, custom 3 x 3, the default folder, shortest off,
    // every control off and sound on.
    QTest::newRow("nothing chosen") << "nothing"
                                    << "speed"
                                    << "Speed4 step 4";
    QTest::newRow("X 0.5 chosen") << "X 0.5"
                                  << "speed"
                                  << "Speed1 step 1";
    QTest::newRow("X 4 chosen") << "X 4"
                                << "speed"
                                << "Speed18 step 18";
    QTest::newRow("nothing dealt from Custom") << "nothing"
                                               << "custom"
                                               << "3 x 3";
    QTest::newRow("Custom 6 x 4 dealt") << "Custom 6 x 4"
                                        << "custom"
                                        << "6 x 4";
    // Dealing a 3 x 3 from the size items afterwards leaves the remembered custom size at 6 x 4.
    QTest::newRow("Custom 6 x 4 dealt, then 3 X 3") << "Custom 6 x 4, then 3 X 3"
                                                    << "custom"
                                                    << "6 x 4";
    // Closing the custom window without Go keeps the earlier 3 x 3, not the 7 x 5 picked in it.
    QTest::newRow("Custom 7 x 5 closed unused") << "Custom 7 x 5 closed"
                                                << "custom"
                                                << "3 x 3";
    QTest::newRow("moved") << "moved"
                           << "place"
                           << "<as left>";
    QTest::newRow("resized") << "resized"
                             << "size"
                             << "<as left>";
    QTest::newRow("maximised") << "maximised"
                               << "maximised"
                               << "maximised";
    QTest::newRow("moved, then maximised") << "moved, then maximised"
                                           << "normal place"
                                           << "<as left>";
    QTest::newRow("maximised, then back") << "maximised, then back"
                                          << "maximised"
                                          << "normal";
    // "<default>" becomes the folder a fresh window offers in its open dialog.
    QTest::newRow("nothing opened or saved") << "nothing"
                                             << "folder"
                                             << "<default>";
    QTest::newRow("saved in GAMES") << "saved in GAMES"
                                    << "folder"
                                    << "<scratch>/GAMES";
    QTest::newRow("opened from GAMES") << "opened from GAMES"
                                       << "folder"
                                       << "<scratch>/GAMES";
    QTest::newRow("nothing switched") << "nothing"
                                      << "shortest"
                                      << "off";
    QTest::newRow("Shortest Solutions on") << "Shortest Solutions on"
                                           << "shortest"
                                           << "on";
    QTest::newRow("Shortest Solutions on, then off") << "Shortest Solutions on, then off"
                                                     << "shortest"
                                                     << "off";
    QTest::newRow("no control chosen") << "nothing"
                                       << "controls"
                                       << "lines off, hovering off, blank arrows off";
    QTest::newRow("whole lines and hovering chosen") << "whole lines and hovering"
                                                     << "controls"
                                                     << "lines on, hovering on, blank arrows off";
    QTest::newRow("every control chosen, then whole lines off") << "every control, then whole lines off"
                                                                << "controls"
                                                                << "lines off, hovering on, blank arrows on";
    QTest::newRow("Sound left alone") << "nothing"
                                      << "sound"
                                      << "on";
    QTest::newRow("Sound off") << "Sound off"
                               << "sound"
                               << "off";
    QTest::newRow("Sound off, then on") << "Sound off, then on"
                                        << "sound"
                                        << "on";
}

// What a run leaves at its exit, the next run shows; "<as left>" is what the first run showed at
// its exit, for the sizes and places that the window system's frame makes differ from those asked.
void SettingsTest::rememberedAcrossRuns()
{
    // Runs one action in a first run, exits it, and reads one aspect in a second run on the same
    // scratch place.
    QFETCH(QString, action);
    QFETCH(QString, aspect);
    QFETCH(QString, shown);
    MemoryPlace place;
    // GAMES exists before either run, so a save or open there does not depend on the program
    // creating folders.
    QVERIFY(QDir(place.Folder.path()).mkdir("GAMES"));
    const QString game = place.Path("GAMES/A.puz");
    // Picks 6 columns and 4 rows by their text in the custom window and deals with Go; it is
    // shared by two actions.
    const std::function<void(MainWindow&)> dealCustom = [](MainWindow& form) {
        Probe(form).CustomSizeItem->trigger();
        auto* custom = FindOpenWindow<CustomSizeWindow>(form);
        Probe(custom).ColumnsList->setCurrentIndex(Probe(custom).ColumnsList->findText("6"));
        Probe(custom).RowsList->setCurrentIndex(Probe(custom).RowsList->findText("4"));
        Probe(custom).GoButton->click();
    };
    // Keyed by the rows' action column.
    const QHash<QString, std::function<void(MainWindow&)>> actions{
        {"nothing", [](MainWindow&) {}},
        {"X 0.5", [](MainWindow& form) { Probe(form).SpeedItems[0].Item->trigger(); }},
        {"X 4", [](MainWindow& form) { Probe(form).SpeedItems[3].Item->trigger(); }},
        {"Custom 6 x 4", dealCustom},
        {"Custom 6 x 4, then 3 X 3",
            [&](MainWindow& form) {
                dealCustom(form);
                // SizeItems[0] deals the 3 x 3 board.
                Probe(form).SizeItems[0]->trigger();
            }},
        {"Custom 7 x 5 closed",
            [](MainWindow& form) {
                Probe(form).CustomSizeItem->trigger();
                auto* custom = FindOpenWindow<CustomSizeWindow>(form);
                Probe(custom).ColumnsList->setCurrentIndex(Probe(custom).ColumnsList->findText("7"));
                Probe(custom).RowsList->setCurrentIndex(Probe(custom).RowsList->findText("5"));
                // Closing instead of pressing Go, so nothing from this window may be stored.
                custom->close();
            }},
        {"moved", [](MainWindow& form) { form.move(150, 100); }},
        {"resized", [](MainWindow& form) { form.resize(500, 400); }},
        {"maximised", [](MainWindow& form) { form.showMaximized(); }},
        {"Shortest Solutions on", [](MainWindow& form) { Probe(form).ShortSolutionsItem->trigger(); }},
        {"Shortest Solutions on, then off",
            [](MainWindow& form) {
                Probe(form).ShortSolutionsItem->trigger();
                Probe(form).ShortSolutionsItem->trigger();
            }},
        {"whole lines and hovering",
            [](MainWindow& form) {
                Probe(form).WholeLinesItem->trigger();
                Probe(form).HoverMovesItem->trigger();
            }},
        {"every control, then whole lines off",
            [](MainWindow& form) {
                Probe(form).WholeLinesItem->trigger();
                Probe(form).HoverMovesItem->trigger();
                Probe(form).ArrowsMoveBlankItem->trigger();
                Probe(form).WholeLinesItem->trigger();
            }},
        {"Sound off", [](MainWindow& form) { Probe(form).SoundItem->trigger(); }},
        {"Sound off, then on",
            [](MainWindow& form) {
                Probe(form).SoundItem->trigger();
                Probe(form).SoundItem->trigger();
            }},
        {"moved, then maximised",
            [](MainWindow& form) {
                form.move(150, 100);
                form.showMaximized();
            }},
        {"maximised, then back",
            [](MainWindow& form) {
                form.showMaximized();
                form.showNormal();
            }},
        {"saved in GAMES",
            [&](MainWindow& form) {
                // A board is dealt first, then the runner answers the save dialog with GAMES/A.puz
                // in place of the player.
                Probe(form).SizeItems[0]->trigger();
                GameFileDialog::Of(form).SetRunner([&](QFileDialog&) { return std::optional<QString>(game); });
                Probe(form).SaveItem->trigger();
                // The save must really have written the file, so the folder remembered comes from
                // a save that happened.
                QVERIFY(QFile::exists(game));
            }},
        {"opened from GAMES",
            [&](MainWindow& form) {
                QFile file(game);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(QByteArray("\x03\x03\x00\x05\x01\x02\x03\x04\x05\x06\x07\xff\x08", 13));
                file.close();
                GameFileDialog::Of(form).SetRunner([&](QFileDialog&) { return std::optional<QString>(game); });
                Probe(form).OpenItem->trigger();
                // The open must have read the file, shown by its move count of 5, before the
                // remembered folder means anything.
                QCOMPARE(form.Record().MoveCount, std::int16_t(5));
            }},
    };
    // A misspelt action would otherwise give an empty function, which throws
    // std::bad_function_call when called.
    QVERIFY(actions.contains(action));
    WindowHarness plain;
    // Placeholders known before the runs are filled in now; "<as left>" waits for the first run.
    shown.replace("<scratch>", place.Folder.path()).replace("<default>", Aspect(plain.form, "folder"));
    {
        // The inner braces end the first run before the second starts, so its exit has written the
        // file and two windows never share the scratch place.
        RememberingRun first(place);
        actions[action](first.h.form);
        // Read after the action and before the exit, so it is what the player last saw.
        shown.replace("<as left>", Aspect(first.h.form, aspect));
        // The exit is what writes the settings the second run reads.
        Probe(first.h.form).ExitItem->trigger();
    }

    RememberingRun second(place);

    QCOMPARE(Aspect(second.h.form, aspect), shown);
}

// Run after run spent maximised, the window comes back to normal where and as large as it was.
// Those runs never see the window's normal frame, and must not make it up.
void SettingsTest::maximisedRunsKeepTheNormalFrame()
{
    // The first run is the only one to show the normal frame, and records it as "place size"
    // before maximising.
    MemoryPlace place;
    QString normal;
    {
        RememberingRun first(place);
        first.h.form.move(150, 100);
        first.h.form.resize(500, 400);
        normal = Aspect(first.h.form, "place") + " " + Aspect(first.h.form, "size");
        first.h.form.showMaximized();
        Probe(first.h.form).ExitItem->trigger();
    }
    // Three runs that start maximised and exit maximised, none of which sees the normal frame, so
    // each must leave the stored one as it found it.
    for (int run = 0; run < 3; ++run) {
        RememberingRun maximised(place);
        QCOMPARE(Aspect(maximised.h.form, "maximised"), QString("maximised"));
        Probe(maximised.h.form).ExitItem->trigger();
    }

    {
        // Going back to normal and exiting stores the normal state that the last run then reads.
        RememberingRun backToNormal(place);
        backToNormal.h.form.showNormal();
        Probe(backToNormal.h.form).ExitItem->trigger();
    }

    RememberingRun last(place);

    QCOMPARE(Aspect(last.h.form, "maximised"), QString("normal"));
    // The place and size must be those of the first run, after the three maximised runs in
    // between.
    QCOMPARE(Aspect(last.h.form, "place") + " " + Aspect(last.h.form, "size"), normal);
}

void SettingsTest::whatCannotBeTheProgramsFileIsSetAside_data()
{
    // A file as the program writes it, with a speed of 18 and a 5 x 7 custom size, which the kept
    // rows check.
    const QByteArray written =
        "[General]\nSpeed=18\n\n[Custom]\nColumns=5\nRows=7\n\n[Files]\nFolder=/home/someone/games\n\n"
        "[Move]\nShortestSolutions=true\n\n[View]\nColours=Fringe\nLook=Modern\nPicture=/home/someone/photo.jpg\n"
        "ShowNumbers=true\nTiles=Picture\n\n[Window]\nHeight=520\nLeft=100\n"
        "Maximised=false\nTop=80\nWidth=440\n";
    // A [Sound] group of 32 keys the program does not know.
    QByteArray aFewMore = written + "\n[Sound]\n";
    for (int key = 1; key <= 32; ++key)
        aFewMore += "Key" + QByteArray::number(key) + "=on\n";
    // A 33rd unknown key, one more than the row before, which is kept.
    const QByteArray oneKeyTooMany = aFewMore + "Key33=on\n";
    // Padding that QSettings reads past, so that the size alone sets the file aside.
    const QByteArray justTooLarge = written + "; " + QByteArray(64 * 1024 - int(written.size()) - 2, 'x') + "\n";

    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("as the program writes it") << written << false;
    QTest::newRow("32 keys it does not know") << aFewMore << false;
    QTest::newRow("33 keys it does not know") << oneKeyTooMany << true;
    // Cut to 65535 bytes and given a newline, it is 65536 bytes exactly, which is still read.
    QTest::newRow("64 KiB") << justTooLarge.left(64 * 1024 - 1) + "\n" << false;
    QTest::newRow("a byte over 64 KiB") << justTooLarge << true;
    // Under the size limit, so its content alone gets it set aside.
    QTest::newRow("random bytes under 64 KiB") << RandomBytes(60 * 1024) << true;
    QTest::newRow("8 MiB of random bytes") << RandomBytes(8 << 20) << true;
}

// A file that cannot be the program's own is renamed whole, and the settings are the defaults; one
// that can is read as it stands.
void SettingsTest::whatCannotBeTheProgramsFileIsSetAside()
{
    // Calls the opening and loading functions directly, without a window.
    QFETCH(QByteArray, file);
    QFETCH(bool, setAside);
    MemoryPlace place;
    QFile settingsFile(place.SettingsPath());
    QVERIFY(settingsFile.open(QIODevice::WriteOnly));
    // The whole array must reach the disk for the size rows to mean anything.
    QCOMPARE(settingsFile.write(file), file.size());
    settingsFile.close();

    const std::unique_ptr<QSettings> store = OpenSettingsFile(place.SettingsPath());
    const PlayerSettings settings = LoadSettings(*store);

    // ".damaged" exists exactly when the file was set aside.
    QCOMPARE(QFileInfo::exists(place.SettingsPath() + ".damaged"), setAside);
    // Defaults exactly when set aside; the kept file sets a speed of 18 and so cannot equal the
    // defaults by chance.
    QCOMPARE(settings == PlayerSettings(), setAside);
    if (setAside) {
        QFile damaged(place.SettingsPath() + ".damaged");
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        // The set-aside file holds the same bytes as those written, so it was renamed whole, not
        // rewritten.
        QVERIFY(damaged.readAll() == file);
        // Nothing is left at the settings path, so the file was moved, not copied.
        QVERIFY(!QFileInfo::exists(place.SettingsPath()));
    } else {
        // A kept file is read: its speed and custom size come through.
        QCOMPARE(settings.Speed, std::int16_t(18));
        QCOMPARE(settings.CustomSize, QSize(5, 7));
    }
}

// Q_OBJECT in a .cpp file needs the moc output included here for the slots to be found.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
