// SPDX-License-Identifier: GPL-3.0-or-later
// The solution worker on its own: answers come through the event loop, only for the newest
// request of each purpose, never for a dropped one, and closing stops a table build at once.
#include "ui/play/solution_worker.h"

#include "solver/exact/plan_board.h"
#include "tests/support/board_text.h"
#include "tests/support/recording_view.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Purpose = SolutionWorker::Purpose;
using Outcome = SolutionWorker::Outcome;

PlanBoard Board(int cols, int rows, const char* text)
{
    RecordingView view;
    Game g{view};
    SetBoard(g, cols, rows, text);
    PlanBoard board;
    ReadPlanBoard(g, board);
    return board;
}

// One move from the goal, and the farthest 3 x 3 position, 31 moves away.
const char* OneMove = "1 2 3 / 4 5 6 / 7 0 8";
const char* Farthest = "8 6 7 / 2 5 4 / 3 0 1";

struct Answer {
    Purpose For;
    Outcome Result;
    int Moves;
};

// Every answer the worker gives, in the order given.
struct Answers {
    explicit Answers(SolutionWorker& worker)
    {
        QObject::connect(&worker, &SolutionWorker::Answered,
            [this](Purpose purpose, Outcome outcome, const std::vector<Step>& steps) {
                Given.push_back({purpose, outcome, int(steps.size())});
            });
    }

    // Turns the event loop until the nth answer is in.
    bool WaitFor(std::size_t n)
    {
        return QTest::qWaitFor([&] { return Given.size() >= n; }, 60000);
    }

    std::vector<Answer> Given;
};

} // namespace

class SolutionWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void answersThroughTheEventLoop();
    void onlyTheNewestRequestIsAnswered();
    void aDroppedRequestIsNeverAnswered();
    void closingStopsATableBuild();
};

void SolutionWorkerTest::answersThroughTheEventLoop()
{
    SolutionWorker worker(TILVANE_TEST_CACHE);
    Answers answers(worker);
    worker.Request(Purpose::Par, Board(3, 3, OneMove));
    QVERIFY(answers.Given.empty());
    QVERIFY(answers.WaitFor(1));
    const Answer answer = answers.Given[0];
    QCOMPARE(answer.For, Purpose::Par);
    QCOMPARE(answer.Result, Outcome::Found);
    QCOMPARE(answer.Moves, 1);
}

// The worker takes its jobs in turn, so once the last request's answer is in, any answer to the
// earlier ones would have come before it.
void SolutionWorkerTest::onlyTheNewestRequestIsAnswered()
{
    SolutionWorker worker(TILVANE_TEST_CACHE);
    Answers answers(worker);
    worker.Request(Purpose::Plan, Board(3, 3, Farthest));
    worker.Request(Purpose::Plan, Board(3, 3, OneMove));
    QVERIFY(answers.WaitFor(1));
    worker.Request(Purpose::Par, Board(3, 3, Farthest));
    QVERIFY(answers.WaitFor(2));
    QCOMPARE(answers.Given.size(), std::size_t(2));
    QCOMPARE(answers.Given[0].Moves, 1);
    QCOMPARE(answers.Given[1].For, Purpose::Par);
    QCOMPARE(answers.Given[1].Moves, 31);
}

void SolutionWorkerTest::aDroppedRequestIsNeverAnswered()
{
    SolutionWorker worker(TILVANE_TEST_CACHE);
    Answers answers(worker);
    worker.Request(Purpose::Par, Board(3, 3, Farthest));
    worker.Drop(Purpose::Par);
    worker.Request(Purpose::Plan, Board(3, 3, OneMove));
    QVERIFY(answers.WaitFor(1));
    QCOMPARE(answers.Given.size(), std::size_t(1));
    QCOMPARE(answers.Given[0].For, Purpose::Plan);
    QCOMPARE(answers.Given[0].Moves, 1);
}

// A 4 x 4 build into an empty cache takes seconds; the worker's end stops it and joins the thread
// before it returns, and no answer comes for it.
void SolutionWorkerTest::closingStopsATableBuild()
{
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    auto worker = std::make_unique<SolutionWorker>(cache.path().toStdString());
    Answers answers(*worker);
    worker->Request(Purpose::Par, Board(4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15"));
    // Long enough for the build to be under way; nothing is awaited that could signal it.
    QTest::qWait(100);
    worker.reset();
    QCoreApplication::processEvents();
    QVERIFY(answers.Given.empty());
}

QTEST_GUILESS_MAIN(SolutionWorkerTest)
#include "solution_worker_test.moc"
