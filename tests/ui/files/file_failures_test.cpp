// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and saves that fail: one message that names the file and the reason, and nothing else changed.
#include "tests/ui/saved_game_support.h"

#include "core/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

// The system's refusal for the file whose path starts with FailingPath, through the open seam:
// the test runs as root, whom permissions do not stop, or asks for an error no folder gives.
QString FailingPath;
int FailingError = 0;

int RefuseFailingPath(const std::string& path, bool)
{
    return !FailingPath.isEmpty() && QString::fromStdString(path).startsWith(FailingPath) ? FailingError : 0;
}

// Fails a save once this many bytes have reached the temporary file.
int CutAfter = -1;
bool CutOff(const std::string&, int bytesWritten)
{
    return CutAfter < 0 || bytesWritten < CutAfter;
}

// Takes every permission from the path; where root reads and writes regardless, the seam refuses
// it as the system refuses anyone else.
void TakePermissions(const Scratch& scratch, const QString& name, QFile::Permissions left)
{
    QFile::setPermissions(scratch.Path(name), left);
    if (geteuid() == 0) {
        FailingPath = scratch.Path(name);
        FailingError = EACCES;
    }
}

// Puts in the scratch folder what a row needs.
using Setup = std::function<void(const Scratch&)>;

// The longest stretch of a message without a place where the box may wrap it.
int LongestUnwrappable(const QString& text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() || c == '/' || c == QChar(0x200B) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

Setup GameFile(const QByteArray& bytes)
{
    return [bytes](const Scratch& scratch) { scratch.Write("GAME.puz", bytes); };
}

// A window with a game in play and everything about it in one line, before and after.
struct Played {
    WindowHarness h;
    QString Before;
    QRect Geometry;

    Played()
    {
        h.Show(4, 3, "1 2 3 4 / 5 6 7 8 / 9 10 0 11", 17);
        Before = Shown(h);
        Geometry = h.form.geometry();
    }
};

} // namespace

Q_DECLARE_METATYPE(Setup)

class FileFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void failingOpens_data();
    void failingOpens();
    void failingSaves_data();
    void failingSaves();
};

void FileFailuresTest::cleanup()
{
    FailingPath.clear();
    FailingError = 0;
    CutAfter = -1;
    SetFileOpenCheck(nullptr);
    SetSaveByteCheck(nullptr);
}

void FileFailuresTest::failingOpens_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("showings");
    const QString game = QStringLiteral("ALERT: Error reading \u201C<folder>/GAME.puz\u201D.\n");
    const QString notAGame = game + "It is not a Tilvane game.";
    QTest::newRow("missing") << Setup([](const Scratch&) {}) << "NONE"
                             << "ALERT: Error reading \u201C<folder>/NONE.puz\u201D.\nThere is no file of that name."
                             << 2;
    QTest::newRow("a folder") << Setup([](const Scratch& scratch) { QDir(scratch.Folder()).mkdir("GAME.puz"); })
                              << "GAME" << game + "It is a folder, not a file." << 1;
    QTest::newRow("unreadable") << Setup([](const Scratch& scratch) {
        scratch.Write("GAME.puz", Game300);
        TakePermissions(scratch, "GAME.puz", {});
    }) << "GAME" << game + "You do not have permission to read it."
                                << 1;
    QTest::newRow("a pipe") << Setup(
        [](const Scratch& scratch) { QVERIFY(mkfifo(qPrintable(scratch.Path("GAME.puz")), 0600) == 0); })
                            << "GAME" << game + "It is not an ordinary file." << 1;
    QTest::newRow("the system fails") << Setup([](const Scratch& scratch) {
        scratch.Write("GAME.puz", Game300);
        FailingPath = scratch.Path("GAME.puz");
        FailingError = EIO;
    }) << "GAME" << game + "The system reports \u201CInput/output error\u201D."
                                      << 1;
    QTest::newRow("random bytes") << GameFile(
        QByteArray::fromHex("c81e5a0b99f2476d03be15a08c6e2f9174d05b3ac2e8191f6a4d70b5e39c0d82"))
                                  << "GAME" << notAGame << 1;
    QTest::newRow("2 x 2") << GameFile(Bytes({2, 2, 0, 0, 1, 2, 3, 255})) << "GAME" << notAGame << 1;
    QTest::newRow("11 columns") << GameFile(Bytes({11, 3, 0, 5, 1, 2, 3, 4, 5, 6, 7, 255, 8})) << "GAME" << notAGame
                                << 1;
    QTest::newRow("0 x 0") << GameFile(Bytes({0, 0, 0, 0})) << "GAME" << notAGame << 1;
    QTest::newRow("empty") << GameFile({}) << "GAME" << game + "The saved game is damaged: the file is empty." << 1;
    QTest::newRow("short") << GameFile(Bytes({3, 3, 0, 5, 1, 2, 3, 4})) << "GAME"
                           << game + "The saved game is damaged: the file is cut short." << 1;
    QTest::newRow("bad cells") << GameFile(Bytes({3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 255})) << "GAME"
                               << game + "The saved game is damaged: its tiles are not each there once." << 1;
    QTest::newRow("high byte 128") << GameFile(Bytes({3, 3, 128, 0, 1, 2, 3, 4, 5, 6, 7, 255, 8})) << "GAME"
                                   << game + "The saved game is damaged: its move count is above 32767." << 1;
}

// Each failure is said once, naming the file and the reason, and the game and the window stay
// exactly as they were. A missing file brings the dialog back, cancelled here.
void FileFailuresTest::failingOpens()
{
    QFETCH(Setup, setup);
    QFETCH(QString, chosen);
    Scratch scratch;
    setup(scratch);
    SetFileOpenCheck(RefuseFailingPath);
    Played played;
    DialogScript script(played.h);
    script.Answers = QStringList{scratch.Path(chosen)};

    Probe(played.h.form).OpenItem->trigger();

    QTEST(int(script.Showings.size()), "showings");
    QTEST(Messages(played.h, scratch), "message");
    QVERIFY(played.h.g().FileFailed);
    QCOMPARE(Shown(played.h), played.Before);
    QCOMPARE(played.h.form.geometry(), played.Geometry);
    QVERIFY(Probe(played.h.form).SaveItem->isEnabled());
}

void FileFailuresTest::failingSaves_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("cutAfter");
    QTest::addColumn<QString>("message");
    const QString over = QStringLiteral("Replace: Save game exists. Overwrite? | ");
    const QString game = QStringLiteral("ALERT: Error saving \u201C<folder>/GAME.puz\u201D.\n");
    const QString longName(300, QChar('L'));
    const Setup nothing = [](const Scratch&) {};
    QTest::newRow("folder missing")
        << nothing << "NOWHERE/GAME" << -1
        << "ALERT: Error saving \u201C<folder>/NOWHERE/GAME.puz\u201D.\nThere is no folder \u201C<folder>/NOWHERE\u201D.";
    QTest::newRow("a file where the folder would be")
        << Setup([](const Scratch& scratch) { scratch.Write("PLAIN", "plain"); }) << "PLAIN/GAME" << -1
        << "ALERT: Error saving \u201C<folder>/PLAIN/GAME.puz\u201D.\nThere is no folder \u201C<folder>/PLAIN\u201D.";
    QTest::newRow("a folder of the name")
        << Setup([](const Scratch& scratch) { QDir(scratch.Folder()).mkdir("GAME.puz"); }) << "GAME" << -1
        << game + "That is the name of a folder.";
    QTest::newRow("permission denied")
        << Setup([](const Scratch& scratch) {
               QDir(scratch.Folder()).mkdir("LOCKED");
               TakePermissions(scratch, "LOCKED", QFile::ReadOwner | QFile::ExeOwner);
           })
        << "LOCKED/GAME" << -1
        << "ALERT: Error saving \u201C<folder>/LOCKED/GAME.puz\u201D.\nYou do not have permission to save there.";
    QTest::newRow("disk full") << nothing << "GAME" << 6 << game + "The disk is full.";
    QTest::newRow("disk full, over a game") << GameFile(Game300) << "GAME" << 6 << over + game + "The disk is full.";
    QTest::newRow("name too long") << nothing << longName << -1
                                   << QStringLiteral("ALERT: Error saving \u201C<folder>/%1.puz\u201D.\n"
                                                     "The system reports \u201CFile name too long\u201D.")
                                          .arg(longName);
    QTest::newRow("the system fails, over a game") << Setup([](const Scratch& scratch) {
        scratch.Write("GAME.puz", Game300);
        FailingPath = scratch.Path("GAME.puz");
        FailingError = EIO;
    }) << "GAME" << -1 << over + game + "The system reports \u201CInput/output error\u201D.";
}

// Each failure is said once, naming the file and the reason. The folder holds what it held
// before, byte for byte, with no file of the save's own left behind, and the game stays.
void FileFailuresTest::failingSaves()
{
    QFETCH(Setup, setup);
    QFETCH(QString, chosen);
    QFETCH(int, cutAfter);
    Scratch scratch;
    setup(scratch);
    const QStringList namesBefore = scratch.Names();
    const QByteArray gameBefore = scratch.Read("GAME.puz");
    SetFileOpenCheck(RefuseFailingPath);
    CutAfter = cutAfter;
    SetSaveByteCheck(CutOff);
    Played played;
    played.h.Answer = QMessageBox::Yes;
    DialogScript script(played.h);
    script.Answers = QStringList{scratch.Path(chosen)};

    Probe(played.h.form).SaveItem->trigger();

    QCOMPARE(int(script.Showings.size()), 1);
    QTEST(Messages(played.h, scratch), "message");
    // Even a name longer than the box is wide wraps inside it.
    QVERIFY(LongestUnwrappable(played.h.boxes.back().Text) <= 42);
    QVERIFY(played.h.g().FileFailed);
    QCOMPARE(scratch.Names(), namesBefore);
    QCOMPARE(scratch.Read("GAME.puz"), gameBefore);
    QCOMPARE(Shown(played.h), played.Before);
    QCOMPARE(played.h.form.geometry(), played.Geometry);
}

QTEST_MAIN(FileFailuresTest)
#include "file_failures_test.moc"
