// SPDX-License-Identifier: GPL-3.0-or-later
// SolutionWorker: finds short solutions, the fewest moves or a plan, on a thread of its own, so
// that the window never waits for the pattern tables to be built or read, or for the search.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/game.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct PlanBoard;

class SolutionWorker : public QObject {
    Q_OBJECT

public:
    // What a solution is wanted for: the par of the board as dealt or opened, or the plan that
    // AUTO and Hint follow from the board as it stands. Each has at most one request at a time.
    enum class Purpose { Par, Plan };
    enum class Outcome { Found, Unsolvable, Failed };

    // The tables are cached in the folder given; an empty one keeps them in memory only. The
    // thread starts with the first request, so a window that never asks has none.
    explicit SolutionWorker(std::filesystem::path cacheFolder, QObject* parent = nullptr);
    // Stops the work under way, which takes a few milliseconds, and ends the thread.
    ~SolutionWorker() override;

    // Precondition: no request made yet.
    void SetCacheFolder(std::filesystem::path folder);
    // Removes what runs killed while writing a table left in the cache folder.
    void ClearKilledWrites() const;

    // Asks for the shortest solution of the board; an earlier request for the same purpose is
    // dropped. The answer comes as Answered, from the window's event loop, never within this call.
    // The solution is the shortest on a board of at most 16 cells, a short one beyond.
    void Request(Purpose purpose, const PlanBoard& board);
    // Drops the request for the purpose: the work stops, and its answer never comes.
    void Drop(Purpose purpose);

signals:
    // The blank's steps of a shortest solution when the outcome is Found.
    void Answered(SolutionWorker::Purpose purpose, SolutionWorker::Outcome outcome,
        const std::vector<Step>& blankSteps);

private:
    // What the worker's thread works on, kept out of this header.
    struct Thread;

    void Deliver(Purpose purpose, std::uint64_t number, Outcome outcome, std::vector<Step> blankSteps);

    // The window's thread alone uses these: the number of each purpose's newest request, 0 for none.
    std::array<std::uint64_t, 2> Wanted{};
    std::uint64_t Requests = 0;
    std::filesystem::path CacheFolder;
    std::unique_ptr<Thread> Work;
};
