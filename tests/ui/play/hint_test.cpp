// SPDX-License-Identifier: GPL-3.0-or-later
// The hint from the keyboard and the Move menu: the solve's next move, animated, without auto-play.
#include "tests/ui/key_presses.h"

namespace {

// The worked 4 x 3 board: fourteen moves solve it, the tiles of four_by_three.trace in order.
const char* const Worked = "1 2 3 4 / 5 8 7 11 / 9 10 6 0";
const QList<int> WorkedTiles{6, 7, 8, 10, 7, 6, 11, 8, 6, 7, 10, 6, 7, 11};

// The tile the last move put into the blank's old cell.
int MovedTile(const Game& g, Cell oldBlank)
{
    return LabelAt(g.Board, oldBlank).TileNumber();
}

} // namespace

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void hintsSolveTheWorkedBoard();
    void autoCarriesOnTheHintsSolve();
    void manualMoveRestartsTheSolve();
    void menuItemIsTheKey();
    void hintDeadWithTheButtons_data();
    void hintDeadWithTheButtons();
};

// One tile per H, the trace's tile, Moves one up each time, auto-play never started; the last
// hint ends the game as auto-play would.
void HintTest::hintsSolveTheWorkedBoard()
{
    WindowHarness h;
    h.Show(4, 3, Worked);
    QVERIFY(Activate(&h.form));

    QList<int> tiles;
    for (int hint = 0; hint < WorkedTiles.size(); ++hint) {
        const Cell blank{h.g().BlankCol, h.g().BlankRow};
        Type("H");
        tiles << MovedTile(h.g(), blank);
        QCOMPARE(Probe(h.form).MoveCountField->text(), QString::number(hint + 1));
        QVERIFY(h.g().ManualMode);
        QVERIFY(!Probe(h.form).AutoPlayTimer.isActive());
        QVERIFY(TilesOnTheirCells(h.form));
    }

    QCOMPARE(tiles, WorkedTiles);
    QVERIFY(h.g().Solved);
    QCOMPARE(int(h.boxes.size()), 1);
    const ShownBox& box = h.boxes.front();
    QCOMPARE(box.Text, QString("Completed"));
    QCOMPARE(box.Title, QString("Auto Play"));
    QCOMPARE(box.Details, QString("Solved in %1 moves, the last of them a hint.").arg(WorkedTiles.size()));
    QCOMPARE(box.Icon, QMessageBox::Information);
    QCOMPARE(box.MoveButtons, QString("disabled"));
    QCOMPARE(box.DisabledItems, QString("SaveItem"));
    QCOMPARE(MoveItemsState(h.form), QString("undo off redo off hint off"));
}

// After six hints a solve started afresh would move tile 6; the solve the hints are on moves
// tile 11, and AUTO carries that one on to the end.
void HintTest::autoCarriesOnTheHintsSolve()
{
    WindowHarness h;
    h.Show(4, 3, Worked);
    QVERIFY(Activate(&h.form));
    for (int hint = 0; hint < 6; ++hint)
        Type("H");
    Probe(h.form).AutoButton->click();

    QList<int> tiles = WorkedTiles.mid(0, 6);
    while (!h.g().Solved && tiles.size() < 30) {
        const Cell blank{h.g().BlankCol, h.g().BlankRow};
        Probe(h.form).OnAutoPlayTick();
        if (h.g().Moved)
            tiles << MovedTile(h.g(), blank);
    }

    QCOMPARE(tiles, WorkedTiles);
    QCOMPARE(h.g().MoveCount, std::int16_t(14));
}

// A manual move between hints resets the solver. Left slides the first hint's tile back: a solve
// that carried on would now move tile 11, the new one moves tile 6 again.
void HintTest::manualMoveRestartsTheSolve()
{
    WindowHarness h;
    h.Show(4, 3, Worked);
    QVERIFY(Activate(&h.form));
    Type("H");
    Type("Left");
    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString(Worked));
    const Cell blank{h.g().BlankCol, h.g().BlankRow};

    Type("H");

    QCOMPARE(MovedTile(h.g(), blank), 6);
    QCOMPARE(h.g().MoveCount, std::int16_t(3));
}

void HintTest::menuItemIsTheKey()
{
    WindowHarness h;
    h.Show(4, 3, Worked);
    const Cell blank{h.g().BlankCol, h.g().BlankRow};

    Probe(h.form).HintItem->trigger();

    QCOMPARE(MovedTile(h.g(), blank), 6);
    QCOMPARE(h.g().MoveCount, std::int16_t(1));
    QCOMPARE(MoveItemsState(h.form), QString("undo on redo off hint on"));
}

void HintTest::hintDeadWithTheButtons_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no board") << "no board";
    QTest::newRow("auto-play running") << "auto-play running";
    QTest::newRow("finished by hand") << "finished by hand";
}

// No move and no step of the solver.
void HintTest::hintDeadWithTheButtons()
{
    QFETCH(QString, state);
    WindowHarness h;
    if (state != "no board")
        h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    if (state == "auto-play running")
        Probe(h.form).AutoButton->click();
    if (state == "finished by hand")
        Probe(h.form).LeftButton->click();
    QVERIFY(Activate(&h.form));
    const std::string before = BoardText(h.g());
    const std::size_t boxes = h.boxes.size();
    DirtySolver(h.g());

    Type("H");
    Probe(h.form).HintItem->trigger();

    QCOMPARE(BoardText(h.g()), before);
    QCOMPARE(h.boxes.size(), boxes);
    QVERIFY(SolverIsDirty(h.g()));
}

QTEST_MAIN(HintTest)
#include "hint_test.moc"
