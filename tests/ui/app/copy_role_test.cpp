// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per user, inside one process: the lock, which folder a start ends in when something
// is in the way, a copy that removes only its own socket, and a start that hands its file over.
#include "ui/one_copy/copy_role.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A runtime folder and a state folder, each only the user's.
class Folders {
public:
    Folders()
    {
        for (const QString& folder : {Runtime(), State()})
            QDir().mkpath(folder);
    }
    QString Runtime() const { return Root.filePath("runtime"); }
    QString State() const { return Root.filePath("state"); }
    QStringList Both() const { return {Runtime(), State()}; }

    QTemporaryDir Root;
};

// Where a listening copy's socket is: "runtime", "state" or "" for none.
QString SocketFolder(const Folders& folders, const CopyRole& role)
{
    if (!role.Socket.Socket.IsOpen())
        return {};
    const QString path = QFile::decodeName(role.Socket.Path);
    return path == SingleCopySocketPath(folders.Runtime()) ? "runtime"
           : path == SingleCopySocketPath(folders.State()) ? "state"
                                                           : path;
}

bool IsSocket(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

ino_t InodeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class CopyRoleTest : public QObject {
    Q_OBJECT

private slots:
    void lock_data();
    void lock();
    void heldUntilItsHolderLetsGo();
    void firstFolderThatCanHoldBoth_data();
    void firstFolderThatCanHoldBoth();
    void aSilentHolderEndsTheWait();
    void aCopyRemovesOnlyItsOwnSocket();
    void aStartHandsItsFileOver();
    void aStartThatStoppedWaitingOpensNothing();
};

void CopyRoleTest::lock_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<LockState>("state");
    QTest::newRow("nothing") << "" << LockState::Held;
    QTest::newRow("a lock file of a copy that is gone") << "file" << LockState::Held;
    QTest::newRow("a pipe") << "pipe" << LockState::Unavailable;
    QTest::newRow("a folder") << "folder" << LockState::Unavailable;
    QTest::newRow("a link to a file") << "link" << LockState::Unavailable;
}

// Nothing but a regular file is locked, and nothing in the lock's place keeps a start waiting.
void CopyRoleTest::lock()
{
    QFETCH(QString, left);
    Folders folders;
    const QString path = CopyLockPath(folders.Runtime());
    const QByteArray name = QFile::encodeName(path);
    if (left == "file")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (left == "pipe")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (left == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (left == "link")
        QVERIFY(QFile(folders.Root.filePath("elsewhere")).open(QIODevice::WriteOnly)
                && QFile::link(folders.Root.filePath("elsewhere"), path));

    const CopyLock lock = TakeCopyLock(folders.Runtime());

    QTEST(lock.State, "state");
    QCOMPARE(lock.File.IsOpen(), lock.State == LockState::Held);
    if (left.isEmpty())
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
            QFile::Permissions());
}

void CopyRoleTest::heldUntilItsHolderLetsGo()
{
    Folders folders;
    std::optional<CopyLock> holder = TakeCopyLock(folders.Runtime());
    QCOMPARE(holder->State, LockState::Held);

    QCOMPARE(TakeCopyLock(folders.Runtime()).State, LockState::HeldElsewhere);
    holder.reset();
    QCOMPARE(TakeCopyLock(folders.Runtime()).State, LockState::Held);
}

void CopyRoleTest::firstFolderThatCanHoldBoth_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<CopyPart>("part");
    QTest::addColumn<QString>("listensIn");
    QTest::newRow("nothing in the way") << QStringList{} << CopyPart::TheOneCopy << "runtime";
    QTest::newRow("a folder at the runtime lock")
        << QStringList{"runtime/tilvane.lock"} << CopyPart::TheOneCopy << "state";
    QTest::newRow("a folder at the runtime socket")
        << QStringList{"runtime/tilvane.socket"} << CopyPart::TheOneCopy << "state";
    QTest::newRow("folders at both sockets")
        << QStringList{"runtime/tilvane.socket", "state/tilvane.socket"} << CopyPart::Unreachable << "";
    QTest::newRow("folders at both locks")
        << QStringList{"runtime/tilvane.lock", "state/tilvane.lock"} << CopyPart::Unguarded << "";
}

void CopyRoleTest::firstFolderThatCanHoldBoth()
{
    QFETCH(QStringList, folders);
    QFETCH(CopyPart, part);
    Folders home;
    for (const QString& inTheWay : folders)
        QVERIFY(QDir(home.Root.path()).mkpath(inTheWay));

    const CopyRole role = TakeCopyRole(home.Both(), {}, 1s);

    QCOMPARE(role.Part, part);
    QTEST(SocketFolder(home, role), "listensIn");
    // Whatever the lock it holds, a second start finds it held.
    const bool locked = part == CopyPart::TheOneCopy || part == CopyPart::Unreachable;
    QCOMPARE(role.Lock.State == LockState::Held, locked);
    if (locked)
        QCOMPARE(TakeCopyRole(home.Both(), {}, 200ms).Part, CopyPart::NoAnswer);
}

// A holder that never listens: the start says so when its wait is over, and not much later.
void CopyRoleTest::aSilentHolderEndsTheWait()
{
    Folders folders;
    const CopyLock holder = TakeCopyLock(folders.Runtime());
    QElapsedTimer waited;
    waited.start();

    QCOMPARE(TakeCopyRole(folders.Both(), {}, 300ms).Part, CopyPart::NoAnswer);

    QVERIFY(waited.elapsed() >= 250);
    QVERIFY(waited.elapsed() < 1500);
    QVERIFY(!QFileInfo::exists(SingleCopySocketPath(folders.Runtime())));
    QVERIFY(!QFileInfo::exists(SingleCopySocketPath(folders.State())));
}

// A copy that was taken for gone has its socket replaced; when it ends, the new one stays.
void CopyRoleTest::aCopyRemovesOnlyItsOwnSocket()
{
    Folders folders;
    const QString path = SingleCopySocketPath(folders.Runtime());
    auto first = std::make_unique<SingleCopy>(ListenAt(path));
    QVERIFY(IsSocket(path));
    ListeningSocket second = ListenAt(path);
    QVERIFY(second.Socket.IsOpen());
    const ino_t secondsSocket = InodeOf(path);

    first.reset();

    QVERIFY(IsSocket(path));
    QCOMPARE(InodeOf(path), secondsSocket);
    {
        const SingleCopy last(std::move(second));
    }
    QVERIFY(!QFileInfo::exists(path));
}

// The file named relative to the start's folder reaches the copy whole.
void CopyRoleTest::aStartHandsItsFileOver()
{
    Folders folders;
    CopyRole running = TakeCopyRole(folders.Both(), {}, 1s);
    SingleCopy copy(std::move(running.Socket));
    QSignalSpy startedAgain(&copy, &SingleCopy::StartedAgain);
    const QString gameFile = QStringLiteral("sunday \u00e9t\u00e9.puz");

    auto later = std::async(std::launch::async, [&] { return TakeCopyRole(folders.Both(), gameFile, 5s).Part; });

    QVERIFY(QTest::qWaitFor([&] { return later.wait_for(0s) == std::future_status::ready; }, 5000));
    QCOMPARE(later.get(), CopyPart::HandedOver);
    QCOMPARE(startedAgain.count(), 1);
    QCOMPARE(startedAgain.at(0).at(0).toString(), QDir::current().absoluteFilePath(gameFile));
}

// It has told its player that the game did not answer: the copy must not open the file after all.
void CopyRoleTest::aStartThatStoppedWaitingOpensNothing()
{
    Folders folders;
    CopyRole running = TakeCopyRole(folders.Both(), {}, 1s);
    SingleCopy copy(std::move(running.Socket));
    QSignalSpy startedAgain(&copy, &SingleCopy::StartedAgain);

    const auto giveUp = std::chrono::steady_clock::now() + 100ms;
    QCOMPARE(HandToRunningCopy(SingleCopySocketPath(folders.Runtime()), "late.puz", giveUp), HandOver::Unanswered);

    QTest::qWait(300);
    QCOMPARE(startedAgain.count(), 0);
}

QTEST_MAIN(CopyRoleTest)
#include "copy_role_test.moc"
