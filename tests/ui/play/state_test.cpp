// SPDX-License-Identifier: GPL-3.0-or-later
// What every button and menu item shows in each state of the window.
#include "tests/ui/window_harness.h"

#include <QMenu>

#include <functional>

namespace {

// These are the items disabled while auto-play runs, in the order that DisabledItems gives them.
// The whole string is compared, so both the order and the spelling matter.
const QString AllForAuto =
    "OpenItem SaveItem AboutItem HelpAboutItem CustomSizeItem Size3x3 Size4x4 Size5x5 Size6x6 Size7x7 Size8x8 Size9x9 "
    "Size10x10 Speed1 Speed2 Speed4 Speed18";

// The first Size item deals a 3 x 3 board, which is why the "playing" row expects 8 tiles.
void Playing(WindowHarness& h)
{
    Probe(h.form).SizeItems[0]->trigger();
}

// One move from the goal: "L" slides the 8 home.
void NearlySolved(WindowHarness& h)
{
    h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
}

// Each key is a data tag from states_data. states() looks the tag up and calls what it finds, so
// each new row needs a matching key here. A missing key yields an empty std::function, and calling
// it throws. The table is a function-local static, built on first use and shared by every row.
const QHash<QString, std::function<void(WindowHarness&)>>& Enter()
{
    static const QHash<QString, std::function<void(WindowHarness&)>> enter{
        {"start-up", [](WindowHarness&) {}},
        {"new size",
            [](WindowHarness& h) {
                // Only the size and layout change here; no board is dealt, so no tiles show and
                // Save stays disabled.
                h.g().NumCols = 4;
                h.g().NumRows = 4;
                SetupLayout(h.g());
            }},
        {"dealt, not yet shown",
            [](WindowHarness& h) {
                // A 3 x 3 game is played first. A 4 x 4 board is then dealt without being shown,
                // so no tiles are visible yet, but Save and both copy items are on.
                Playing(h);
                h.g().NumCols = 4;
                h.g().NumRows = 4;
                SetupLayout(h.g());
                NewBoard(h.g());
            }},
        {"playing", Playing},
        {"auto-play running",
            [](WindowHarness& h) {
                Playing(h);
                // A single AUTO click starts the timer, puts MANUAL on the button and disables
                // every item in AllForAuto.
                Probe(h.form).AutoButton->click();
            }},
        {"auto-play switched off",
            [](WindowHarness& h) {
                Playing(h);
                // The second click stops auto-play again. The row expects the same state as
                // "playing".
                Probe(h.form).AutoButton->click();
                Probe(h.form).AutoButton->click();
            }},
        {"finished by hand",
            [](WindowHarness& h) {
                NearlySolved(h);
                Probe(h.form).LeftButton->click();
            }},
        {"finished by auto-play",
            [](WindowHarness& h) {
                NearlySolved(h);
                Probe(h.form).AutoButton->click();
                // Auto-play must end on the goal, leaving the "Auto Play: Completed" box in
                // h.boxes.
                h.TickUntilSolved(500);
            }},
        {"new size after auto-play",
            [](WindowHarness& h) {
                NearlySolved(h);
                Probe(h.form).AutoButton->click();
                h.TickUntilSolved(500);
                // The second Size item gives 15 tiles, so a 4 x 4 board. h.boxes still holds the
                // earlier box, which is why this row expects the auto-play message.
                Probe(h.form).SizeItems[1]->trigger();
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
    // Each row gives its values in this column order. "timer2" is whether the auto-play timer is
    // running.
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("moveButtons");
    QTest::addColumn<QString>("autoButton");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<bool>("timer2");
    QTest::addColumn<bool>("manualMode");
    QTest::addColumn<QString>("message");
    // Deal from Code is a game item; Copy Deal Code needs a dealt board on screen, auto-play or not.
    QTest::addColumn<QString>("codeItems");
    // Paste Game is a game item; Copy Game needs a board on screen, auto-play or not.
    QTest::addColumn<QString>("lineItems");

    // At start-up with no board, only Save is disabled. Deal from Code and Paste Game are already
    // available, with nothing yet to copy.
    QTest::newRow("start-up") << 0 << "hidden"
                              << "hidden"
                              << "hidden"
                              << "SaveItem" << false << true << ""
                              << "deal on, copy off"
                              << "paste on, copy off";
    QTest::newRow("new size") << 0 << "hidden"
                              << "hidden"
                              << "hidden"
                              << "SaveItem" << false << true << ""
                              << "deal on, copy off"
                              << "paste on, copy off";
    QTest::newRow("dealt, not yet shown") << 0 << "hidden"
                                          << "hidden"
                                          << "hidden"
                                          << "" << false << true << ""
                                          << "deal on, copy on"
                                          << "paste on, copy on";
    // A dealt 3 x 3 board with every control live and nothing disabled.
    QTest::newRow("playing") << 8 << "shown"
                             << "enabled"
                             << "enabled AUTO"
                             << "" << false << true << ""
                             << "deal on, copy on"
                             << "paste on, copy on";
    // While auto-play runs, the direction buttons are disabled, ManualMode is false, and every
    // AllForAuto item is off. Deal and Paste are off too, but both copy items stay on.
    QTest::newRow("auto-play running") << 8 << "shown"
                                       << "disabled"
                                       << "enabled MANUAL" << AllForAuto << true << false << ""
                                       << "deal off, copy on"
                                       << "paste off, copy on";
    QTest::newRow("auto-play switched off") << 8 << "shown"
                                            << "enabled"
                                            << "enabled AUTO"
                                            << "" << false << true << ""
                                            << "deal on, copy on"
                                            << "paste on, copy on";
    // Once solved by hand, Save and Copy Deal Code are off and Copy Game is on. The box shown is
    // "Congratulations: Completed".
    QTest::newRow("finished by hand") << 8 << "shown"
                                      << "disabled"
                                      << "disabled AUTO"
                                      << "SaveItem" << false << true << "Congratulations: Completed"
                                      << "deal on, copy off"
                                      << "paste on, copy on";
    // Unlike a hand finish, ManualMode stays false and AUTO keeps the MANUAL caption.
    QTest::newRow("finished by auto-play") << 8 << "shown"
                                           << "disabled"
                                           << "disabled MANUAL"
                                           << "SaveItem" << false << false << "Auto Play: Completed"
                                           << "deal on, copy off"
                                           << "paste on, copy on";
    QTest::newRow("new size after auto-play") << 15 << "shown"
                                              << "enabled"
                                              << "enabled AUTO"
                                              << "" << false << true << "Auto Play: Completed"
                                              << "deal on, copy on"
                                              << "paste on, copy on";
}

void StateTest::states()
{
    WindowHarness h;
    // The data tag of the running row picks which setup to apply to the fresh harness.
    Enter().value(QString::fromLatin1(QTest::currentDataTag()))(h);
    MainWindow& form = h.form;

    QTEST(VisibleTiles(form), "tiles");
    QTEST(LabelsState(form), "labels");
    QTEST(MoveButtonsState(form), "moveButtons");
    QTEST(ButtonState(Probe(form).AutoButton), "autoButton");
    QTEST(DisabledItems(form), "disabled");
    QTEST(Probe(form).AutoPlayTimer.isActive(), "timer2");
    QTEST(h.g().ManualMode, "manualMode");
    QStringList messages;
    // Every box shown during setup is joined in order with " | ". When no box appeared, the text
    // is empty, which matches the "" rows.
    for (const ShownBox& box : h.boxes)
        messages << box.Title + ": " + box.Text;
    QTEST(messages.join(" | "), "message");
    // Reduces an item to "on" or "off", so both pairs of items fit into one comparable string.
    const auto onOff = [](const QAction* item) { return item->isEnabled() ? "on" : "off"; };
    QTEST(QStringLiteral("deal %1, copy %2")
              .arg(onOff(Probe(form).DealFromCodeItem), onOff(Probe(form).CopyDealCodeItem)),
        "codeItems");
    QTEST(QStringLiteral("paste %1, copy %2").arg(onOff(Probe(form).PasteGameItem), onOff(Probe(form).CopyGameItem)),
        "lineItems");

    // In every state: the menus themselves, e&Xit and the help stay enabled, "X 2" keeps its
    // check, and the working notice is gone.
    for (const QMenu* menu : {Probe(form).FileMenu, Probe(form).TypeMenu, Probe(form).SpeedMenu, Probe(form).HelpMenu})
        QVERIFY(menu->menuAction()->isEnabled());
    // Exit and Help must stay usable even in the AllForAuto state.
    QVERIFY(Probe(form).ExitItem->isEnabled());
    QVERIFY(Probe(form).HelpItem->isEnabled());
    // The default step set by "Speed4" survives every state; no setup changes it.
    QCOMPARE(CheckedSpeeds(form), QString("Speed4"));
    // The working notice must be hidden once the setup has finished.
    QVERIFY(Probe(form).WorkingNotice->isHidden());
}

QTEST_MAIN(StateTest)
#include "state_test.moc"
