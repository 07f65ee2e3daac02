// SPDX-License-Identifier: GPL-3.0-or-later
// The Replay window: a game stepped through with its buttons, keys and slider, played at the
// player's pace or a steady rate, reviewed against the fewest moves, and read from a saved game.
#include "tests/ui/key_presses.h"
#include "tests/ui/widget_probe.h"

#include "core/game_line.h"
#include "core/save_file.h"
#include "tests/support/recording_view.h"
#include "ui/looks/palette.h"
#include "ui/records/solve_plot.h"
#include "ui/replay/replay_file.h"
#include "ui/replay/replay_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// 1 2 3 / 4 _ 5 / 7 8 6, then D L U R, each board after it written out by hand.
const std::vector<std::vector<int>> WalkBoards = {
    {1, 2, 3, 4, 0, 5, 7, 8, 6},
    {1, 0, 3, 4, 2, 5, 7, 8, 6},
    {1, 3, 0, 4, 2, 5, 7, 8, 6},
    {1, 3, 5, 4, 2, 0, 7, 8, 6},
    {1, 3, 5, 4, 0, 2, 7, 8, 6},
};

// Times default to empty, which is a game whose times are unknown; a list gives each move's time
// counted from the first move.
ReplayGame Walk(std::vector<std::uint32_t> times = {})
{
    // Down slides the tile above the blank into it: from WalkBoards[0], tile 2 at index 1 drops to
    // the centre, giving WalkBoards[1].
    return {3, 3, WalkBoards.front(), {SlideWay::Down, SlideWay::Left, SlideWay::Up, SlideWay::Right},
        std::move(times)};
}

// One move from the goal, played as R, L (a needless move and its undoing), then L.
ReplayGame OneSlip()
{
    // R slides 7 into the blank, L slides it back, and the last L brings 8 over, solving the board
    // with two moves more than needed.
    return {3, 3, {1, 2, 3, 4, 5, 6, 7, 0, 8}, {SlideWay::Right, SlideWay::Left, SlideWay::Left}, {}};
}

// A window of the test's own, shown and active so that its keys reach it.
struct ReplayRun {
    // The window is made with the test cache folder and no parent, so the run alone owns it.
    explicit ReplayRun(ReplayGame game) : Window(new ReplayWindow(std::move(game), TILVANE_TEST_CACHE, nullptr))
    {
        // ReplayWindow deletes itself on close, as closingDuringAReviewStopsIt relies on; that is
        // turned off here so the destructor's delete is the only one.
        Window->setAttribute(Qt::WA_DeleteOnClose, false);
        Window->show();
        Window->activateWindow();
    }
    ~ReplayRun() { delete Window; }
    WidgetProbe::Replay P() const { return Probe(*Window); }

    ReplayWindow* Window;
};

QString ReviewSettled(const WidgetProbe::Replay& p)
{
    // Waits only for Review to be enabled again, up to a minute, then reads the summary whatever
    // it says; a timeout gives a sentence that fails the comparison readably.
    if (!QTest::qWaitFor([&] { return p.ReviewButton->isEnabled(); }, 60000))
        return QStringLiteral("the review never finished");
    return p.SummaryLine->text();
}

} // namespace

class ReplayWindowTest : public QObject {
    Q_OBJECT

private slots:
    void steppingForwardAndBackShowsEachBoard();
    void theBoardIsDrawnInTheGamesLook_data();
    void theBoardIsDrawnInTheGamesLook();
    void keysStepAndJumpToTheEnds();
    void sliderJumpsToItsMove();
    void playersPaceWaitsTheRecordedGaps();
    void fixedRatesSetTheGapBetweenMoves_data();
    void fixedRatesSetTheGapBetweenMoves();
    void unknownTimesOfferNoPaceAndShowADash();
    void reviewFindsTheNeedlessMoveAndGoesToIt();
    void aGameStoppedShortSaysWhatIsLeft();
    void largerBoardsShowOnlyALowerBound();
    void closingDuringAReviewStopsIt();
    void readingASavedGame_data();
    void readingASavedGame();
    void aSavedGameGivesItsMovesAndTimes();
};

void ReplayWindowTest::steppingForwardAndBackShowsEachBoard()
{
    ReplayRun run(Walk());
    const auto p = run.P();
    // Five boards make four moves.
    const int moves = int(WalkBoards.size()) - 1;
    for (int k = 0; k <= moves; ++k) {
        QCOMPARE(p.BoardCells(), WalkBoards[std::size_t(k)]);
        QCOMPARE(p.MoveSlider->value(), k);
        QCOMPARE(p.MoveLine->text(), QStringLiteral("Move %1 of 4").arg(k));
        QCOMPARE(p.Board->accessibleDescription(), QStringLiteral("Move %1 of 4").arg(k));
        // The last pass clicks Forward at move 4, which must leave the final board in place.
        p.ForwardButton->click();
    }
    QCOMPARE(p.BoardCells(), WalkBoards.back());
    for (int k = moves; k >= 0; --k) {
        QCOMPARE(p.BoardCells(), WalkBoards[std::size_t(k)]);
        QCOMPARE(p.MoveSlider->value(), k);
        // Likewise, Back at move 0 leaves the start board.
        p.BackButton->click();
    }
    QCOMPARE(p.BoardCells(), WalkBoards.front());
}

void ReplayWindowTest::theBoardIsDrawnInTheGamesLook_data()
{
    QTest::addColumn<bool>("modern");
    QTest::newRow("Classic") << false;
    QTest::newRow("Modern") << true;
}

// The blank shows the ground of the look: Classic's blue, or Modern's calm colour.
void ReplayWindowTest::theBoardIsDrawnInTheGamesLook()
{
    QFETCH(bool, modern);
    ReplayRun run(Walk());
    const auto p = run.P();
    // The Modern colours come from the window's own palette, and the expected pixel is taken from
    // the same colours.
    const ModernColours colours = ModernColoursFor(run.Window->palette());
    run.Window->ShowInLook(modern ? Look::Modern : Look::Classic, colours);
    const QImage drawn = p.Board->grab().toImage();
    // The test takes the board to be a square of three cells a side, centred in the widget: a 300
    // by 240 grab has cells of 80 and an origin at (30, 0), so the middle cell's centre is (150,
    // 120).
    const double side = std::min(double(drawn.width()) / 3, double(drawn.height()) / 3);
    const QPointF origin((drawn.width() - 3 * side) / 2, (drawn.height() - 3 * side) / 2);
    // The blank stands in the middle cell at the start.
    const QPoint blank = (origin + QPointF(1.5 * side, 1.5 * side)).toPoint();
    QCOMPARE(drawn.pixelColor(blank), modern ? colours.Background : Colours::WindowBlue);
}

void ReplayWindowTest::keysStepAndJumpToTheEnds()
{
    ReplayRun run(Walk());
    const auto p = run.P();
    QVERIFY(Activate(run.Window));
    // The slider has keys of its own for the same presses; the window's come first.
    p.MoveSlider->setFocus();
    // End goes to move 4, Left back to 3, Home to 0, and two Rights forward to 2.
    QTest::keyClick(KeyReceiver(), Qt::Key_End);
    QCOMPARE(p.BoardCells(), WalkBoards.back());
    QTest::keyClick(KeyReceiver(), Qt::Key_Left);
    QCOMPARE(p.BoardCells(), WalkBoards[3]);
    QTest::keyClick(KeyReceiver(), Qt::Key_Home);
    QCOMPARE(p.BoardCells(), WalkBoards[0]);
    QTest::keyClick(KeyReceiver(), Qt::Key_Right);
    QTest::keyClick(KeyReceiver(), Qt::Key_Right);
    QCOMPARE(p.BoardCells(), WalkBoards[2]);
    QCOMPARE(p.MoveSlider->value(), 2);
    // Space starts the play timer and a second Space stops it.
    QTest::keyClick(KeyReceiver(), Qt::Key_Space);
    QVERIFY(p.PlayTimer->isActive());
    QTest::keyClick(KeyReceiver(), Qt::Key_Space);
    QVERIFY(!p.PlayTimer->isActive());
}

void ReplayWindowTest::sliderJumpsToItsMove()
{
    ReplayRun run(Walk());
    const auto p = run.P();
    QCOMPARE(p.MoveSlider->accessibleName(), QStringLiteral("Move"));
    QCOMPARE(p.MoveSlider->maximum(), 4);
    // The values go out of order, so the slider jumps both forward and back and lands far from the
    // current move.
    for (const int k : {3, 1, 4, 0, 2}) {
        p.MoveSlider->setValue(k);
        QCOMPARE(p.BoardCells(), WalkBoards[std::size_t(k)]);
        QCOMPARE(p.MoveLine->text(), QStringLiteral("Move %1 of 4").arg(k));
    }
    // Stepping carries on from where the slider left the board.
    p.ForwardButton->click();
    // After the slider has left the board at 2, Forward shows move 3.
    QCOMPARE(p.BoardCells(), WalkBoards[3]);
}

void ReplayWindowTest::playersPaceWaitsTheRecordedGaps()
{
    // Times are counted from the first move, so the gaps are 400, 61234 − 400 = 60834 and 61300 −
    // 61234 = 66.
    ReplayRun run(Walk({0, 400, 61234, 61300}));
    const auto p = run.P();
    QCOMPARE(p.SpeedList->currentText(), QStringLiteral("Player's pace"));
    QCOMPARE(p.TimeLine->text(), QStringLiteral("Time: 0:00.000"));
    p.PlayButton->click();
    QVERIFY(p.PlayTimer->isActive());
    QCOMPARE(p.PlayButton->accessibleName(), QStringLiteral("Pause"));
    // The clock starts with the first move, which therefore comes at once.
    QCOMPARE(p.PlayTimer->interval(), 0);
    const int gaps[] = {400, 60834, 66};
    for (const int gap : gaps) {
        // PlayNextMove takes the timer's step at once, so each interval is checked without waiting
        // it out.
        p.PlayNextMove();
        QCOMPARE(p.PlayTimer->interval(), gap);
    }
    // After three steps the board is at move 3, whose time of 61234 ms reads 1:01.234.
    QCOMPARE(p.TimeLine->text(), QStringLiteral("Time: 1:01.234"));
    p.PlayNextMove();
    QCOMPARE(p.BoardCells(), WalkBoards.back());
    // The fourth step reaches the end, which stops the timer and turns the button back to Play.
    QVERIFY(!p.PlayTimer->isActive());
    QCOMPARE(p.PlayButton->accessibleName(), QStringLiteral("Play"));
}

void ReplayWindowTest::fixedRatesSetTheGapBetweenMoves_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("gapMs");
    QTest::newRow("half") << QStringLiteral("\u00BD\u00D7") << 500;
    // 1× waits 250 ms between moves and the others scale it: 500 at half, 125 at double, and 62 at
    // four times, which is 62.5 without its half.
    QTest::newRow("one") << QStringLiteral("1\u00D7") << 250;
    QTest::newRow("two") << QStringLiteral("2\u00D7") << 125;
    QTest::newRow("four") << QStringLiteral("4\u00D7") << 62;
}

void ReplayWindowTest::fixedRatesSetTheGapBetweenMoves()
{
    QFETCH(QString, rate);
    QFETCH(int, gapMs);
    ReplayRun run(Walk({0, 400, 61234, 61300}));
    const auto p = run.P();
    const int index = p.SpeedList->findText(rate);
    QVERIFY(index >= 0);
    p.SpeedList->setCurrentIndex(index);
    p.PlayButton->click();
    // Unlike the player's pace, a fixed rate waits its gap before the first move too.
    QCOMPARE(p.PlayTimer->interval(), gapMs);
    p.PlayNextMove();
    QCOMPARE(p.PlayTimer->interval(), gapMs);
    // Pause stops the replay where it stands.
    p.PlayButton->click();
    QVERIFY(!p.PlayTimer->isActive());
    // One step was played, so the board stays at move 1.
    QCOMPARE(p.BoardCells(), WalkBoards[1]);
}

void ReplayWindowTest::unknownTimesOfferNoPaceAndShowADash()
{
    ReplayRun run(Walk());
    const auto p = run.P();
    QCOMPARE(p.SpeedList->findText(QStringLiteral("Player's pace")), -1);
    // Without times, the list offers only fixed rates and starts on 1×, and the time line shows a
    // dash.
    QCOMPARE(p.SpeedList->currentText(), QStringLiteral("1\u00D7"));
    p.ForwardButton->click();
    QCOMPARE(p.TimeLine->text(), QStringLiteral("Time: \u2014"));
}

void ReplayWindowTest::reviewFindsTheNeedlessMoveAndGoesToIt()
{
    ReplayRun run(OneSlip());
    const auto p = run.P();
    // The review runs from the end of the game.
    p.EndButton->click();
    p.ReviewButton->click();
    // Three moves against a fewest of one leave two extra moves, which is one slip costing 2.
    QCOMPARE(ReviewSettled(p), QStringLiteral("3 moves; the fewest possible was 1; 1 slip costs 2 moves (each slip "
                                              "costs 2: one move away from the goal and one back)."));
    QCOMPARE(p.SlipList->accessibleName(), QStringLiteral("Slips"));
    QVERIFY(!p.SlipList->isHidden());
    QCOMPARE(p.SlipList->count(), 1);
    // The slip is R at move 1; L would have moved toward the goal.
    QCOMPARE(p.SlipList->item(0)->text(), QStringLiteral("Move 1: R, better L, cost 2"));
    // The plot's description reads the same as the summary.
    QCOMPARE(p.MovesLeftPlot->accessibleDescription(), p.SummaryLine->text());

    const QRect place = p.SlipList->visualItemRect(p.SlipList->item(0));
    // Clicking the slip moves the slider to move 1, the board just after R.
    QTest::mouseClick(p.SlipList->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(p.MoveSlider->value(), 1);
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 7, 8}));
}

// Saved two moves from the goal, after a move away from it: what it would take to finish counts.
void ReplayWindowTest::aGameStoppedShortSaysWhatIsLeft()
{
    // Down slides 4 into the blank, leaving 1 2 3 / _ 5 6 / 4 7 8; one move played plus three to
    // finish is four, two more than the fewest of two, so one slip.
    ReplayRun run({3, 3, {1, 2, 3, 4, 5, 6, 0, 7, 8}, {SlideWay::Down}, {}});
    const auto p = run.P();
    p.ReviewButton->click();
    QCOMPARE(ReviewSettled(p), QStringLiteral("1 move, and 3 more at the fewest to finish; the fewest possible was "
                                              "2; 1 slip costs 2 moves (each slip costs 2: one move away from the "
                                              "goal and one back)."));
    QCOMPARE(p.SlipList->count(), 1);
}

void ReplayWindowTest::largerBoardsShowOnlyALowerBound()
{
    // The 5 × 5 board in order with its last two cells swapped puts the blank at cell 23 and tile
    // 24 at the end, so one Left solves it.
    std::vector<int> start(25);
    for (int i = 0; i < 24; ++i)
        start[std::size_t(i)] = i + 1;
    std::swap(start[23], start[24]);
    ReplayRun run({5, 5, start, {SlideWay::Left}, {}});
    const auto p = run.P();
    p.ReviewButton->click();
    // On this larger board the summary gives only a lower bound and the slip list is hidden, but
    // the plot is still shown.
    QCOMPARE(ReviewSettled(p), QStringLiteral("1 move; the fewest possible was at least 1."));
    QVERIFY(p.SlipList->isHidden());
    QVERIFY(!p.MovesLeftPlot->isHidden());
}

// The window goes at once, its review stopped rather than waited for.
void ReplayWindowTest::closingDuringAReviewStopsIt()
{
    ReplayGame game = Walk();
    // 4000 extra moves that undo each other in pairs make the review long, so it is still running
    // when the window closes.
    for (int i = 0; i < 2000; ++i)
        game.Moves.insert(game.Moves.end(), {SlideWay::Up, SlideWay::Down});
    QPointer<ReplayWindow> window = new ReplayWindow(std::move(game), TILVANE_TEST_CACHE, nullptr);
    window->show();
    Probe(*window).ReviewButton->click();
    window->close();
    // The window deletes itself on close, so the QPointer turns null; QTRY_VERIFY keeps checking
    // until then or until its timeout.
    QTRY_VERIFY(window.isNull());
}

void ReplayWindowTest::readingASavedGame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    // A board part alone, with no trailer: nothing to replay.
    QTest::newRow("no moves") << QByteArray("\x03\x03\x00\x00\x01\x02\x03\x04\x05\x06\x07\xff\x08", 13)
                              << QStringLiteral("This game has no moves to replay.");
    QTest::newRow("cut short") << QByteArray("\x03\x03\x00", 3)
                               << QStringLiteral("The saved game is damaged: the file is cut short.");
}

void ReplayWindowTest::readingASavedGame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.puz"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const ReplayReading reading = ReadReplayGame(path);
    QVERIFY(!reading.Game);
    // Only the end of each refusal is pinned, so the text before it may vary.
    QVERIFY2(reading.Refusal.endsWith(refusal), qPrintable(reading.Refusal));

    // A path with no file behind it is refused with its own message.
    const ReplayReading missing = ReadReplayGame(folder.filePath(QStringLiteral("none.puz")));
    QVERIFY(!missing.Game);
    QVERIFY2(missing.Refusal.contains(QStringLiteral("There is no file of that name.")), qPrintable(missing.Refusal));
}

void ReplayWindowTest::aSavedGameGivesItsMovesAndTimes()
{
    // The game line gives the start board, the moves D L U R and, in brackets, each move's time
    // counted from the first.
    const LineReading reading = ReadGameLine("1 2 3/4 0 5/7 8 6 D L U R [0 400 61234 61300]");
    QCOMPARE(int(reading.Fault), int(LineFault::None));
    RecordingView view;
    // The Game draws on a RecordingView, so no window is needed to load and save it.
    const auto g = std::make_unique<Game>(view);
    LoadGameLine(*g, reading.Line);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("walk.puz"));
    // The path is put into the local file-name encoding before it is stored as a std::string.
    g->GamePath = QFile::encodeName(path).toStdString();
    QVERIFY(WriteGameAt(*g, g->GamePath));

    // Reading the file back as a replay must give Walk's start, moves and times.
    const ReplayReading replay = ReadReplayGame(path);
    QVERIFY2(replay.Game, qPrintable(replay.Refusal));
    QCOMPARE(replay.Game->Cells, WalkBoards.front());
    QCOMPARE(replay.Game->Moves, Walk().Moves);
    QCOMPARE(replay.Game->TimesMs, (std::vector<std::uint32_t>{0, 400, 61234, 61300}));
}

// QTEST_MAIN makes the application and runs each slot in turn; the moc file supplies the code for
// Q_OBJECT.
QTEST_MAIN(ReplayWindowTest)
#include "replay_window_test.moc"
