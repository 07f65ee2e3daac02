// What every button and menu item shows in each state of the window.
#include "form_harness.h"

#include <QMenu>

#include <functional>

namespace {

// Compared as a single string with what DisabledItems returns, so the order and the single spaces
// must match it exactly.
const QString AllForAuto = "ai_open ai_save ai_about ai_manual ai_3x3 ai_4x4 ai_5x5 ai_6x6 ai_7x7 ai_8x8 ai_9x9 "
                           "ai_10x10 ai_1 ai_2 ai_3 ai_4";

void Playing(FormHarness& h) { h.form.ai_3x3->trigger(); }

// One move from the goal: "L" slides the 8 home.
void NearlySolved(FormHarness& h) { h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8"); }

// Maps each row's data tag to the steps that bring a fresh harness into that state. Every tag in
// states_data needs an entry here under exactly the same name, or value() hands back an empty
// function.
const QHash<QString, std::function<void(FormHarness&)>>& Enter()
{
    static const QHash<QString, std::function<void(FormHarness&)>> enter{
        {"start-up", [](FormHarness&) {}},
        {"new size",
            [](FormHarness& h) {
                // Changing the size and laying out without dealing leaves the board empty, so "new
                // size" expects no tiles.
                h.g().NumCols = 4;
                h.g().NumRows = 4;
                SetupLayout(h.g());
            }},
        {"dealt, not yet shown",
            [](FormHarness& h) {
                Playing(h);
                h.g().NumCols = 4;
                h.g().NumRows = 4;
                SetupLayout(h.g());
                // The game was playing at 3x3; the 4x4 board is dealt but never shown, so no tiles
                // are counted and nothing is disabled.
                NewBoard(h.g());
            }},
        {"playing", Playing},
        {"auto-play running",
            [](FormHarness& h) {
                Playing(h);
                // One click starts auto-play; the rows show COMMAND2 reading MANUAL while it runs
                // and AUTO again after the second click below.
                h.form.COMMAND2->click();
            }},
        {"auto-play switched off",
            [](FormHarness& h) {
                Playing(h);
                h.form.COMMAND2->click();
                h.form.COMMAND2->click();
            }},
        {"finished by hand",
            [](FormHarness& h) {
                NearlySolved(h);
                // The one move NearlySolved leaves, made with Command3, finishes the game by hand,
                // so the message is the hand-play one.
                h.form.Command3->click();
            }},
        {"finished by auto-play",
            [](FormHarness& h) {
                NearlySolved(h);
                h.form.COMMAND2->click();
                // Drives auto-play tick by tick until the board is solved, instead of waiting on
                // the real timer.
                h.TickUntilSolved(500);
            }},
        {"new size after auto-play",
            [](FormHarness& h) {
                NearlySolved(h);
                h.form.COMMAND2->click();
                h.TickUntilSolved(500);
                // Choosing a new size after an auto-play finish deals 15 tiles and returns to
                // manual mode, while the earlier completion message stays in h.boxes.
                h.form.ai_4x4->trigger();
            }},
    };
    return enter;
}

} // namespace

class StateTest : public QObject {
    Q_OBJECT

private slots:
    void states_data();
    void states();
};

void StateTest::states_data()
{
    // One column for each thing a state shows: tiles, labels, move buttons, the auto button's
    // state and caption, disabled items, whether Timer2 runs, manual mode and the messages shown.
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("moveButtons");
    QTest::addColumn<QString>("autoButton");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<bool>("timer2");
    QTest::addColumn<bool>("manualMode");
    QTest::addColumn<QString>("message");

    QTest::newRow("start-up") << 0 << "hidden" << "hidden" << "hidden" << "ai_save" << false << true << "";
    QTest::newRow("new size") << 0 << "hidden" << "hidden" << "hidden" << "ai_save" << false << true << "";
    QTest::newRow("dealt, not yet shown") << 0 << "hidden" << "hidden" << "hidden" << "" << false << true << "";
    QTest::newRow("playing") << 8 << "shown" << "enabled" << "enabled AUTO" << "" << false << true << "";
    // This is the only state with Timer2 running and manual mode off, and the only one with every
    // item in AllForAuto disabled.
    QTest::newRow("auto-play running") << 8 << "shown" << "disabled" << "enabled MANUAL" << AllForAuto << true
                                       << false << "";
    QTest::newRow("auto-play switched off") << 8 << "shown" << "enabled" << "enabled AUTO" << "" << false << true
                                            << "";
    QTest::newRow("finished by hand") << 8 << "shown" << "disabled" << "disabled AUTO" << "ai_save" << false << true
                                      << "Congratulations: Completed";
    // An auto-play finish disables the button but leaves it reading MANUAL, and manual mode stays
    // off until a new size is chosen.
    QTest::newRow("finished by auto-play") << 8 << "shown" << "disabled" << "disabled MANUAL" << "ai_save" << false
                                           << false << "Auto Play: Completed";
    QTest::newRow("new size after auto-play") << 15 << "shown" << "enabled" << "enabled AUTO" << "" << false << true
                                              << "Auto Play: Completed";
}

void StateTest::states()
{
    FormHarness h;
    // The row's tag picks the steps from Enter, so renaming a row in states_data means renaming
    // its entry there as well.
    Enter().value(QString::fromLatin1(QTest::currentDataTag()))(h);
    Form1& form = h.form;

    QTEST(VisibleTiles(form), "tiles");
    QTEST(LabelsState(form), "labels");
    QTEST(MoveButtonsState(form), "moveButtons");
    QTEST(ButtonState(form.COMMAND2), "autoButton");
    QTEST(DisabledItems(form), "disabled");
    QTEST(form.Timer2.isActive(), "timer2");
    QTEST(h.g().ManualMode, "manualMode");
    // Each box shown is written "Title: Text" and the boxes are joined with " | ", so an empty
    // string means no box appeared.
    QStringList messages;
    for (const ShownBox& box : h.boxes)
        messages << box.Title + ": " + box.Text;
    QTEST(messages.join(" | "), "message");

    // In every state: the menus themselves and e&Xit stay enabled, "X 2" keeps its check, and
    // the working notice is gone.
    for (const QMenu* menu : {form.ai_file, form.ai_type, form.ai_speed})
        QVERIFY(menu->menuAction()->isEnabled());
    QVERIFY(form.ai_exit->isEnabled());
    QCOMPARE(CheckedSpeeds(form), QString("ai_3"));
    QVERIFY(form.Text1->isHidden());
}

QTEST_MAIN(StateTest)
#include "state_test.moc"
