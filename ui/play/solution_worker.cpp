// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's thread: one job at a time, the tables loaded for each board size as it comes.
#include "ui/play/solution_worker.h"

#include "solver/exact/pattern_file.h"
#include "solver/exact/plan_board.h"
#include "solver/exact/shortest_tables.h"
#include "solver/plan/short_plan.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <malloc.h>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Boards whose plans are finished on the same size share their tables, and so does its mirror.
bool SameTables(const PlanBoard& a, const PlanBoard& b)
{
    const FinishSize first = PlanFinishSize(a.Cols, a.Rows);
    const FinishSize second = PlanFinishSize(b.Cols, b.Rows);
    return std::minmax(first.Cols, first.Rows) == std::minmax(second.Cols, second.Rows);
}

} // namespace

struct SolutionWorker::Thread {
    struct Job {
        Purpose For = Purpose::Par;
        std::uint64_t Number = 0;
        PlanBoard Board;
    };
    struct Answer {
        Outcome Result = Outcome::Failed;
        std::vector<Step> BlankSteps;
    };

    Thread(SolutionWorker& owner, std::filesystem::path cacheFolder)
        : Owner(owner), CacheFolder(std::move(cacheFolder)), Runner([this] { Run(); })
    {}

    void Stop();
    // Called under Lock. The tables being loaded for the job under way are left to finish when
    // the next board needs them too.
    void StopJobsFor(Purpose purpose, const PlanBoard* next);
    void Run();
    Answer Solve(const PlanBoard& board);

    SolutionWorker& Owner;

    // Shared by both threads, under Lock.
    std::mutex Lock;
    std::condition_variable Wake;
    std::deque<Job> Queue;
    bool Running = false;
    Purpose RunningFor = Purpose::Par;
    PlanBoard RunningBoard;
    bool Quitting = false;
    // Set to stop the job under way: its search, and the loading of its tables.
    std::atomic<bool> StopSearch{false};
    std::atomic<bool> StopLoad{false};

    // The worker's thread alone uses these. The last answer found serves a second request for the
    // same board, as when AUTO is pressed on a board just dealt, whose par is its plan too.
    const std::filesystem::path CacheFolder;
    ShortestTables Tables;
    bool HasLast = false;
    PlanBoard LastBoard;
    Answer Last;

    std::thread Runner;
};

void SolutionWorker::Thread::Stop()
{
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Quitting = true;
        Queue.clear();
        StopSearch = true;
        StopLoad = true;
    }
    Wake.notify_one();
    Runner.join();
}

void SolutionWorker::Thread::StopJobsFor(Purpose purpose, const PlanBoard* next)
{
    std::erase_if(Queue, [purpose](const Job& job) { return job.For == purpose; });
    if (!Running || RunningFor != purpose)
        return;
    StopSearch = true;
    if (next == nullptr || !SameTables(*next, RunningBoard))
        StopLoad = true;
}

void SolutionWorker::Thread::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> hold(Lock);
            Wake.wait(hold, [this] { return Quitting || !Queue.empty(); });
            if (Quitting)
                return;
            job = Queue.front();
            Queue.pop_front();
            Running = true;
            RunningFor = job.For;
            RunningBoard = job.Board;
            StopSearch = false;
            StopLoad = false;
        }
        Answer answer = Solve(job.Board);
        {
            const std::lock_guard<std::mutex> hold(Lock);
            Running = false;
            if (StopSearch)
                continue;
        }
        Owner.Deliver(job.For, job.Number, answer.Result, std::move(answer.BlankSteps));
    }
}

// A cancelled job's answer is never delivered, so what it holds then does not matter.
SolutionWorker::Thread::Answer SolutionWorker::Thread::Solve(const PlanBoard& board)
{
    if (HasLast && board == LastBoard)
        return Last;
    Answer answer;
    try {
        // Loaded here rather than by the planner, so that a new board of the same size can let a
        // build under way finish while the search for the old board stops.
        const FinishSize finish = PlanFinishSize(board.Cols, board.Rows);
        const TablesLoad load = LoadShortestTables(Tables, finish.Cols, finish.Rows, CacheFolder, StopLoad);
        // Building a table takes several times its size in passing, whether the build ends or
        // fails; that goes back to the system rather than stay with the process for the run. A
        // build that was stopped leaves it to the build that follows, or to the exit, which
        // should not wait for the trimming.
        if (load.Built > 0 || (!load.Ready && !StopLoad))
            malloc_trim(0);
        if (!load.Ready)
            return answer;
        switch (PlanShortSolution(Tables, board, CacheFolder, answer.BlankSteps, StopSearch)) {
        case ShortestStatus::Found:
            answer.Result = Outcome::Found;
            break;
        case ShortestStatus::Unsolvable:
            answer.Result = Outcome::Unsolvable;
            break;
        case ShortestStatus::Cancelled:
            return answer;
        }
    } catch (const std::exception&) {
        // No memory for the tables, most likely: the answer says that none was found.
        return Answer{};
    }
    HasLast = true;
    LastBoard = board;
    Last = answer;
    return answer;
}

SolutionWorker::SolutionWorker(std::filesystem::path cacheFolder, QObject* parent)
    : QObject(parent), CacheFolder(std::move(cacheFolder))
{}

SolutionWorker::~SolutionWorker()
{
    if (Work)
        Work->Stop();
}

void SolutionWorker::SetCacheFolder(std::filesystem::path folder)
{
    CacheFolder = std::move(folder);
}

void SolutionWorker::ClearKilledWrites() const
{
    RemoveStalePatternTemporaries(CacheFolder);
}

void SolutionWorker::Request(Purpose purpose, const PlanBoard& board)
{
    if (!Work)
        Work = std::make_unique<Thread>(*this, CacheFolder);
    const std::uint64_t number = ++Requests;
    Wanted[std::size_t(purpose)] = number;
    {
        const std::lock_guard<std::mutex> hold(Work->Lock);
        Work->StopJobsFor(purpose, &board);
        Work->Queue.push_back({purpose, number, board});
    }
    Work->Wake.notify_one();
}

void SolutionWorker::Drop(Purpose purpose)
{
    Wanted[std::size_t(purpose)] = 0;
    if (!Work)
        return;
    const std::lock_guard<std::mutex> hold(Work->Lock);
    Work->StopJobsFor(purpose, nullptr);
}

// Called on the worker's thread. The answer crosses to the window's thread as an event, and there
// it counts only if its request is still the newest for its purpose. An event still queued when
// the worker goes is dropped with it.
void SolutionWorker::Deliver(Purpose purpose, std::uint64_t number, Outcome outcome, std::vector<Step> blankSteps)
{
    QMetaObject::invokeMethod(
        this,
        [this, purpose, number, outcome, blankSteps = std::move(blankSteps)] {
            std::uint64_t& wanted = Wanted[std::size_t(purpose)];
            if (wanted != number)
                return;
            wanted = 0;
            emit Answered(purpose, outcome, blankSteps);
        },
        Qt::QueuedConnection);
}
