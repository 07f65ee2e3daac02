// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: tiles named by number and place as they move, the empty cell no
// button, the direction buttons and AUTO by what they do, values with their captions, WORKING!
// as a status. That each change reaches a screen reader is for tests/accessibility to hear: Qt
// sends no accessibility events without a platform bridge, which the offscreen platform lacks.
#include "tests/ui/window_harness.h"

#include "ui/records/solve_plot.h"

#include <QAccessible>
#include <QComboBox>
#include <QTableWidget>

namespace {

QStringList TileNames(const MainWindow& form)
{
    QStringList names;
    for (const QPushButton* button : Probe(form).TileButtons)
        if (!button->isHidden())
            names << button->accessibleName();
    names.sort();
    return names;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void TilesAreNamedWhereTheyStand();
    void MovesAreNamedWithTheirCaption_data();
    void MovesAreNamedWithTheirCaption();
    void ControlsSayWhatTheyDo();
    void WorkingNoticeIsAStatus();
    void StatisticsAreATableAndNamedPlots();
};

// Eight buttons for a 3 x 3, none for the empty cell; the tile that slides takes its new place.
void AccessibleNamesTest::TilesAreNamedWhereTheyStand()
{
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    QCOMPARE(TileNames(h.form).size(), 8);
    QCOMPARE(Probe(h.form).TileButtons[8]->accessibleName(), QStringLiteral("Tile 8, row 3, column 3"));
    QCOMPARE(Probe(h.form).TileButtons[5]->accessibleName(), QStringLiteral("Tile 5, row 2, column 2"));
    Probe(h.form).LeftButton->click();
    Probe(h.form).Slide.WaitUntilDrawn();
    QCOMPARE(Probe(h.form).TileButtons[8]->accessibleName(), QStringLiteral("Tile 8, row 3, column 2"));
    QCOMPARE(TileNames(h.form).size(), 8);
}

void AccessibleNamesTest::MovesAreNamedWithTheirCaption_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("moves");
    QTest::newRow("a move") << "move"
                            << "Moves: 1";
    QTest::newRow("an undo") << "undo"
                             << "Moves: 0";
}

void AccessibleNamesTest::MovesAreNamedWithTheirCaption()
{
    QFETCH(QString, command);
    QFETCH(QString, moves);
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    Probe(h.form).LeftButton->click();
    Probe(h.form).Slide.WaitUntilDrawn();
    if (command == QLatin1String("undo")) {
        Probe(h.form).UndoItem->trigger();
        Probe(h.form).Slide.WaitUntilDrawn();
    } else {
        Probe(h.form).LeftButton->click();
        Probe(h.form).Slide.WaitUntilDrawn();
        moves = QStringLiteral("Moves: 2");
    }
    QCOMPARE(Probe(h.form).MoveCountField->accessibleName(), moves);
}

void AccessibleNamesTest::ControlsSayWhatTheyDo()
{
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    QCOMPARE(Probe(h.form).LeftButton->accessibleName(), QStringLiteral("Slide left"));
    QCOMPARE(Probe(h.form).DownButton->accessibleName(), QStringLiteral("Slide down"));
    QCOMPARE(Probe(h.form).AutoButton->accessibleName(), QStringLiteral("Auto-play: let the computer finish"));
    Probe(h.form).AutoButton->click();
    QCOMPARE(Probe(h.form).AutoButton->text(), QStringLiteral("MANUAL"));
    QCOMPARE(Probe(h.form).AutoButton->accessibleName(), QStringLiteral("Manual play: stop the computer"));
    h.form.Controls().ShowBestWorkingOut();
    h.form.Controls().ShowBest(21);
    QCOMPARE(Probe(h.form).BestField->accessibleName(), QStringLiteral("Best: 21"));
}

void AccessibleNamesTest::WorkingNoticeIsAStatus()
{
    WindowHarness h;
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(Probe(h.form).WorkingNotice);
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->role(), QAccessible::StatusBar);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Working out the moves"));
}

// The records are a table a screen reader walks by row and column, each row and column named; the
// plots say in words what they show.
void AccessibleNamesTest::StatisticsAreATableAndNamedPlots()
{
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    Probe(h.form).StatisticsItem->trigger();
    const WidgetProbe::Statistics shown = Probe(h.form.findChild<StatisticsWindow*>());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(shown.RecordsTable);
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Records"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 10);
    QCOMPARE(cells->columnCount(), 4);
    QCOMPARE(cells->rowDescription(0), QStringLiteral("Best single"));
    QCOMPARE(cells->columnDescription(0), QStringLiteral("Time, all time"));
    // The size list is labelled by its caption, as a screen reader on this desktop reads a list.
    const auto labels = QAccessible::queryAccessibleInterface(shown.SizeList)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Board size:"));
    QCOMPARE(shown.TimesPlot->accessibleName(), QStringLiteral("Times"));
    QCOMPARE(shown.TimesPlot->accessibleDescription(), QStringLiteral("No solves to show yet."));
}

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
