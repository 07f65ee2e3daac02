// SPDX-License-Identifier: GPL-3.0-or-later
// A game and its file: New and Restart, a file handed on by a later start of the program, the title that names the file, a saved game that keeps its
// history and its Best, files whose board is solved already or cannot be solved, and names that are not UTF-8.
#include "tests/ui/saved_game_support.h"

#include "core/history.h"
#include "ui/app/file_name_bytes.h"

#include <QDataStream>

#include <cstdio>

namespace {

const QByteArray TwoMovesFromTheGoal = QByteArray::fromHex("0303"
                                                           "0007"
                                                           "010203"
                                                           "040506"
                                                           "ff0708");

// Removes the file as the test ends: QTemporaryDir, which names files in Qt strings, cannot when the
// name is not UTF-8.
struct RemovedAtEnd {
    ~RemovedAtEnd() { std::remove(Path.constData()); }
    QByteArray Path;
};

QString MoveItems(const MainWindow& form)
{
    return QStringLiteral("undo %1 redo %2")
        .arg(Probe(form).UndoItem->isEnabled() ? "on" : "off", Probe(form).RedoItem->isEnabled() ? "on" : "off");
}

} // namespace

class GameFileTest : public QObject {
    Q_OBJECT

private slots:
    void newDealsTheSizeInPlay();
    void restartGoesBackToTheStart();
    void restartAfterOpenIsTheBoardAsOpened();
    void titleNamesTheFile();
    void historyAndBestComeBackWithTheFile();
    void solvedFileOpensFinished();
    void unsolvableFileSaysSo();
    void laterStartsFileWaitsForAutoPlay();
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void aNameThatIsNotUtf8Opens();
};

void GameFileTest::newDealsTheSizeInPlay()
{
    WindowHarness h;
    Probe(h.form).NewItem->trigger();
    QCOMPARE(QSize(h.g().NumCols, h.g().NumRows), QSize(4, 4));
    Probe(h.form).SizeItems[2]->trigger();
    Probe(h.form).LeftButton->click();
    Probe(h.form).NewItem->trigger();
    QCOMPARE(QSize(h.g().NumCols, h.g().NumRows), QSize(5, 5));
    QCOMPARE(h.g().MoveCount, std::int16_t(0));
    QCOMPARE(MoveItems(h.form), QString("undo off redo off"));
}

void GameFileTest::restartGoesBackToTheStart()
{
    WindowHarness h;
    QVERIFY(!Probe(h.form).RestartItem->isEnabled());
    Probe(h.form).SizeItems[0]->trigger();
    const std::string dealt = BoardText(h.g());
    h.form.Play().PlayMove(SlideWay::Down);
    h.form.Play().PlayMove(SlideWay::Right);
    QCOMPARE(h.g().MoveCount, std::int16_t(2));

    Probe(h.form).RestartItem->trigger();

    QCOMPARE(BoardText(h.g()), dealt);
    QCOMPARE(h.g().MoveCount, std::int16_t(0));
    QCOMPARE(Probe(h.form).MoveCountField->text(), QString("0"));
    QCOMPARE(MoveItems(h.form), QString("undo off redo off"));
    Probe(h.form).AutoButton->click();
    QVERIFY(!Probe(h.form).RestartItem->isEnabled());
}

void GameFileTest::restartAfterOpenIsTheBoardAsOpened()
{
    Scratch scratch;
    scratch.Write("old.puz", TwoMovesFromTheGoal);
    WindowHarness h;
    h.form.Files().OpenFile(scratch.Path("old.puz"));
    h.form.Play().PlayMove(SlideWay::Left);

    Probe(h.form).RestartItem->trigger();

    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("1 2 3 / 4 5 6 / 0 7 8"));
    QCOMPARE(h.g().MoveCount, std::int16_t(0));
}

void GameFileTest::titleNamesTheFile()
{
    Scratch scratch;
    scratch.Write("my game.puz", TwoMovesFromTheGoal);
    WindowHarness h;
    QCOMPARE(h.form.windowTitle(), QString("Tilvane"));
    h.form.Files().OpenFile(scratch.Path("my game.puz"));
    QCOMPARE(h.form.windowTitle(), QString::fromUtf8("my game.puz \u2014 Tilvane"));
    Probe(h.form).SizeItems[0]->trigger();
    QCOMPARE(h.form.windowTitle(), QString("Tilvane"));
    DialogScript dialog(h);
    dialog.Answers << scratch.Path("saved.puz");
    Probe(h.form).SaveItem->trigger();
    QCOMPARE(h.form.windowTitle(), QString::fromUtf8("saved.puz \u2014 Tilvane"));
}

// Saved with moves to undo and one to redo, the game comes back with both, and Best still stands
// for the deal's start rather than the board as saved.
void GameFileTest::historyAndBestComeBackWithTheFile()
{
    Scratch scratch;
    WindowHarness first;
    first.Show(3, 3, "1 2 3 / 4 5 6 / 0 7 8");
    QVERIFY(QTest::qWaitFor([&] { return Probe(first.form).BestField->text() == "2"; }, 60000));
    first.form.Play().PlayMove(SlideWay::Left);
    first.form.Play().PlayMove(SlideWay::Down);
    first.form.Play().Undo();
    DialogScript dialog(first);
    dialog.Answers << scratch.Path("history.puz");
    Probe(first.form).SaveItem->trigger();

    WindowHarness second;
    second.form.Files().OpenFile(scratch.Path("history.puz"));
    QCOMPARE(Probe(second.form).BestField->text(), QString("2"));
    QCOMPARE(second.g().MoveCount, std::int16_t(1));
    QCOMPARE(MoveItems(second.form), QString("undo on redo on"));
    second.form.Play().Undo();
    QCOMPARE(QString::fromStdString(BoardText(second.g())), QString("1 2 3 / 4 5 6 / 0 7 8"));
}

void GameFileTest::solvedFileOpensFinished()
{
    Scratch scratch;
    scratch.Write("solved.puz", QByteArray::fromHex("0303"
                                                    "0000"
                                                    "010203"
                                                    "040506"
                                                    "0708ff"));
    WindowHarness h;
    h.form.Files().OpenFile(scratch.Path("solved.puz"));
    QVERIFY(h.boxes.empty());
    QVERIFY(h.g().Solved);
    QCOMPARE(MoveButtonsState(h.form), QString("disabled"));
    QCOMPARE(ButtonState(Probe(h.form).AutoButton), QString("disabled AUTO"));
    QVERIFY(!Probe(h.form).SaveItem->isEnabled());
}

void GameFileTest::unsolvableFileSaysSo()
{
    Scratch scratch;
    scratch.Write("swapped.puz", QByteArray::fromHex("0303"
                                                     "0000"
                                                     "020103"
                                                     "040506"
                                                     "0708ff"));
    WindowHarness h;
    h.form.Files().OpenFile(scratch.Path("swapped.puz"));
    QCOMPARE(int(h.boxes.size()), 1);
    QVERIFY(h.boxes[0].Text.startsWith("This board cannot be solved"));
    QCOMPARE(MoveButtonsState(h.form), QString("enabled"));
}

// A later start's file opens as File > Open would, so not in the middle of auto-play: it waits
// until the player stops it, then opens.
void GameFileTest::laterStartsFileWaitsForAutoPlay()
{
    Scratch scratch;
    scratch.Write("later.puz", TwoMovesFromTheGoal);
    WindowHarness h;
    Probe(h.form).SizeItems[2]->trigger();
    Probe(h.form).AutoButton->click();
    QVERIFY(Probe(h.form).AutoPlayTimer.isActive());

    h.form.TakeLaterStart(scratch.Path("later.puz"));
    QTest::qWait(600);
    QCOMPARE(h.g().NumCols, std::int16_t(5));

    Probe(h.form).AutoButton->click();
    QVERIFY(QTest::qWaitFor([&] { return h.g().NumCols == 3; }, 5000));
    QCOMPARE(h.g().MoveCount, std::int16_t(7));
    QCOMPARE(h.form.windowTitle(), QString::fromUtf8("later.puz \u2014 Tilvane"));
}

void GameFileTest::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << QByteArray("sunday.puz");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80.puz");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.puz");
    QTest::newRow("a continuation byte alone") << QByteArray("\x80x\xbf");
    QTest::newRow("a sequence cut short") << QByteArray("a\xe2\x82.puz\xf0\x9f\x98");
    QTest::newRow("overlong") << QByteArray("\xc0\xaf\xe0\x80\xaf\xf0\x80\x80\xaf");
    QTest::newRow("a surrogate encoded") << QByteArray("\xed\xa0\x80\xed\xb2\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80\xf8\x88\x80\x80\x80");
    // U+10080 is a pair whose low half is the first stray byte's: a character, not a byte.
    QTest::newRow("U+10080, then a stray byte") << QByteArray("\xf0\x90\x82\x80\x80");
    QByteArray every;
    for (int byte = 1; byte < 256; ++byte)
        every += char(byte);
    QTest::newRow("every byte but 0") << every;
}

// Any bytes come back exactly, after a trip through the later start's request and a folder put in
// front, as the running copy gets them; UTF-8 reads as UTF-8.
void GameFileTest::namesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    const QString name = FileNameFromBytes(bytes);
    QByteArray request;
    QDataStream sent(&request, QIODevice::WriteOnly);
    sent << QDir(QStringLiteral("/games")).absoluteFilePath(name);
    QDataStream arrived(request);
    QString received;
    arrived >> received;

    QCOMPARE(FileNameBytes(name), bytes);
    QCOMPARE(FileNameBytes(received), "/games/" + bytes);
    if (QString::fromUtf8(bytes).toUtf8() == bytes)
        QCOMPARE(name, QString::fromUtf8(bytes));
    else
        QVERIFY(name != QString::fromUtf8(bytes));
}

// "caf\xe9.puz", named in Latin-1 on a system that speaks UTF-8, opens as any file does, and the
// title shows its name as well as it can.
void GameFileTest::aNameThatIsNotUtf8Opens()
{
    Scratch scratch;
    const QByteArray path = QFile::encodeName(scratch.Folder()) + "/caf\xe9.puz";
    const RemovedAtEnd removed{path};
    std::FILE* file = std::fopen(path.constData(), "wb");
    QVERIFY(file != nullptr);
    QCOMPARE(std::fwrite(TwoMovesFromTheGoal.constData(), 1, std::size_t(TwoMovesFromTheGoal.size()), file),
        std::size_t(TwoMovesFromTheGoal.size()));
    QCOMPARE(std::fclose(file), 0);
    WindowHarness h;

    h.form.Files().OpenFile(FileNameFromBytes(path));

    QVERIFY(h.boxes.empty());
    QCOMPARE(QString::fromStdString(BoardText(h.g())), QString("1 2 3 / 4 5 6 / 0 7 8"));
    QCOMPARE(h.g().GamePath, path.toStdString());
    QCOMPARE(h.form.windowTitle(), QString::fromUtf8("caf\uFFFD.puz \u2014 Tilvane"));
}

QTEST_MAIN(GameFileTest)
#include "game_file_test.moc"
