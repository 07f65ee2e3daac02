// SPDX-License-Identifier: GPL-3.0-or-later
// Games as one line of text in the window: Edit > Copy Game puts the game in play on the clipboard,
// Edit > Paste Game replays it in another window as the same game, a board alone is a new game,
// and a line that does not read is refused with its first fault.
#include "tests/ui/key_presses.h"
#include "tests/ui/saved_game_support.h"

#include "core/deal_code.h"
#include "core/game_line.h"
#include "ui/play/game_clock.h"
#include "ui/replay/replay_window.h"
#include "ui/windows/secondary_window.h"

#include <QClipboard>
#include <QLabel>
#include <QSlider>

namespace {

void Paste(WindowHarness& h, const QString& text)
{
    QApplication::clipboard()->setText(text);
    Probe(h.form).PasteGameItem->trigger();
}

QString Copied(WindowHarness& h)
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Probe(h.form).CopyGameItem->trigger();
    return QApplication::clipboard()->text();
}

} // namespace

class GameLineTest : public QObject {
    Q_OBJECT

private slots:
    void copyThenPasteGivesTheSameGame();
    void theKeysCopyAndPaste();
    void aBoardAloneIsANewGame_data();
    void aBoardAloneIsANewGame();
    void aLineThatSolvesItsBoardOpensSolved();
    void aFaultyLineIsRefusedWithItsFirstFault_data();
    void aFaultyLineIsRefusedWithItsFirstFault();
};

// The other window replays the same game: the same start, moves and times, to the same board; its
// own game is left as it was.
void GameLineTest::copyThenPasteGivesTheSameGame()
{
    WindowHarness h;
    h.Show(4, 3, "1 2 3 4 / 5 6 7 8 / 9 10 0 11");
    for (QPushButton* button : {Probe(h.form).DownButton, Probe(h.form).DownButton, Probe(h.form).RightButton,
             Probe(h.form).UpButton, Probe(h.form).LeftButton, Probe(h.form).RightButton})
        button->click();
    Probe(h.form).UndoItem->trigger();
    const QString copied = Copied(h);
    QVERIFY2(copied.startsWith("1 2 3 4/5 6 7 8/9 10 0 11 D2 R U L ["), qPrintable(copied));

    WindowHarness other;
    Probe(other.form).SizeItems[0]->trigger();
    const std::string before = BoardText(other.g());
    Paste(other, copied);

    QVERIFY(other.boxes.empty());
    QCOMPARE(BoardText(other.g()), before);
    QCOMPARE(other.g().MoveCount, 0);
    ReplayWindow* replay = FindOpenWindow<ReplayWindow>(other.form);
    QVERIFY(replay != nullptr);
    const WidgetProbe::Replay p = Probe(*replay);
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11}));
    QCOMPARE(p.MoveSlider->maximum(), 5);
    p.EndButton->click();
    QCOMPARE(BoardText(h.g()), std::string("1 6 2 4 / 5 3 0 8 / 9 10 7 11"));
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 6, 2, 4, 5, 3, 0, 8, 9, 10, 7, 11}));
    const QString lastTime = copied.section(' ', -1).chopped(1);
    QCOMPARE(p.TimeLine->text(), QStringLiteral("Time: %1").arg(GameClock::FinalText(lastTime.toUInt())));
}

// Ctrl+Shift+C and Ctrl+Shift+V reach the items from the board, and leave Ctrl+C to Copy Deal Code.
void GameLineTest::theKeysCopyAndPaste()
{
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    QVERIFY(Activate(&h.form));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(KeyReceiver(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("1 2 3/4 5 6/7 0 8"));

    QApplication::clipboard()->setText(QStringLiteral("1 2 3/4 5 6/0 7 8 L"));
    QTest::keyClick(KeyReceiver(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(BoardText(h.g()), std::string("1 2 3 / 4 5 6 / 7 0 8"));
    QVERIFY(FindOpenWindow<ReplayWindow>(h.form) != nullptr);
    QVERIFY(h.boxes.empty());
}

void GameLineTest::aBoardAloneIsANewGame_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("assisted");
    QTest::newRow("board") << " 1 2 3 / 4 5 6 / 7 0 8\n"
                           << "1 2 3 / 4 5 6 / 7 0 8" << QString() << true;
    // A code alone is dealt as Deal from Code deals it, a game for the records.
    QTest::newRow("deal code") << "4x4-K7Q2M9AB"
                               << "15 13 1 9 / 14 7 10 4 / 6 8 11 12 / 3 5 2 0"
                               << "4x4-K7Q2M9AB" << false;
}

// Its own start, at Moves 0 with nothing to undo, and a code to copy only when it came as one.
void GameLineTest::aBoardAloneIsANewGame()
{
    QFETCH(QString, line);
    QFETCH(QString, board);
    QFETCH(QString, code);
    WindowHarness h;
    Probe(h.form).SizeItems[2]->trigger();
    Probe(h.form).RightButton->click();

    Paste(h, line);

    QVERIFY(h.boxes.empty());
    QCOMPARE(QString::fromStdString(BoardText(h.g())), board);
    QCOMPARE(QString::fromStdString(DealCodeOf(h.g())), code);
    QCOMPARE(Probe(h.form).CopyDealCodeItem->isEnabled(), !code.isEmpty());
    QTEST(h.g().Assisted, "assisted");
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString("0"));
    QVERIFY(!Probe(h.form).UndoItem->isEnabled());
    QVERIFY(Probe(h.form).LeftButton->isEnabled());
    Probe(h.form).RestartItem->trigger();
    QCOMPARE(QString::fromStdString(BoardText(h.g())), board);
}

// The help's own example: its moves solve the board, and the time stands at the last one's.
void GameLineTest::aLineThatSolvesItsBoardOpensSolved()
{
    WindowHarness h;
    Paste(h, QStringLiteral("1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]"));

    ReplayWindow* replay = FindOpenWindow<ReplayWindow>(h.form);
    QVERIFY(replay != nullptr);
    const WidgetProbe::Replay p = Probe(*replay);
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 2, 3, 5, 6, 8, 4, 7, 0}));
    p.EndButton->click();
    QCOMPARE(p.BoardCells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    QCOMPARE(p.TimeLine->text(), QStringLiteral("Time: 0:01.500"));
}

void GameLineTest::aFaultyLineIsRefusedWithItsFirstFault_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << ""
                             << "This is not a game. A game begins with its board, such as 1 2 3/4 5 6/7 8 0 with 0 "
                                "for the blank, or with its deal code, such as 4x4-K7Q2M9AB.";
    QTest::newRow("uneven rows") << "1 2 3/4 5/6 7 8 0"
                                 << "The board is not a rectangle: row 2 is not as long as the first.";
    QTest::newRow("size") << "1 2 3 4/5 6 7 0"
                          << "A board of 4 \u00D7 2 cannot be played: the columns and the rows go from 3 to 10.";
    QTest::newRow("blank twice") << "1 2 3/4 0 6/7 8 0"
                                 << "The blank, 0, stands more than once on the board.";
    QTest::newRow("tile missing") << "1 2 3/4 5 6/7 9 0"
                                  << "Tile 8 is missing from the board.";
    QTest::newRow("cannot be solved") << "1 2 3/4 5 6/8 7 0"
                                      << "This board cannot be solved: no moves put its tiles in order.";
    QTest::newRow("deal code") << "4x4-K7Q2M9A R"
                               << "A deal code has 8 letters or digits after the hyphen; this one has 7.";
    QTest::newRow("letter beyond ASCII")
        << "1 2 3/4 5 6/7 8 0 R \u00C9 D"
        << "\u201C\u00C9\u201D at character 21 is no move: the moves are the letters L, R, U and D, with a count "
           "when one repeats, such as R3.";
    QTest::newRow("count") << "1 2 3/4 5 6/7 8 0 R0"
                           << "The count at character 20 is out of range: a move repeats 1 to 32767 times.";
    QTest::newRow("off the board") << "1 2 3/4 5 6/7 8 0 R d L3"
                                   << "Move 4, L, slides no tile: the blank is at that edge of the board.";
    QTest::newRow("time") << "1 2 3/4 5 6/7 8 0 R [0.5]"
                          << "Character 23 is no part of a time: the times are whole milliseconds, such as [0 412 "
                             "980].";
    QTest::newRow("times not closed") << "1 2 3/4 5 6/7 8 0 R [0"
                                      << "The times have no closing bracket, ].";
    QTest::newRow("times too few") << "1 2 3/4 5 6/7 8 0 R D [0]"
                                   << "The times do not match the moves: each move has one time.";
    QTest::newRow("times go down") << "1 2 3/4 5 6/7 8 0 R D R [0 500 499]"
                                   << "The time of move 3 is before the time of the move before it.";
    QTest::newRow("text after") << "1 2 3/4 5 6/7 8 0 R [0] \u00E9"
                                << "\u201C\u00E9\u201D at character 25 comes after the times, which end a game.";
}

// The box names the fault and the game in play stays as it was.
void GameLineTest::aFaultyLineIsRefusedWithItsFirstFault()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 0 / 7 8 6");
    Probe(h.form).DownButton->click();

    Paste(h, line);

    QCOMPARE(int(h.boxes.size()), 1);
    QCOMPARE(h.boxes[0].Text, message);
    QCOMPARE(h.boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(BoardText(h.g()), std::string("1 2 0 / 4 5 3 / 7 8 6"));
    QCOMPARE(h.g().MoveCount, 1);
}

QTEST_MAIN(GameLineTest)
#include "game_line_test.moc"
