// SPDX-License-Identifier: GPL-3.0-or-later
// The records of one board size worked out from its games: best single, averages of 5, 12, 50 and
// 100, best moves per second, and which of them a new game set.
#pragma once

#include "ui/records/finished_game.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The averages kept, as counts of consecutive games.
inline constexpr std::array<int, 4> AverageCounts = {5, 12, 50, 100};

// How many games of a window of `count` are left out at each end before the mean is taken: the
// single best and worst of 5 and 12, and 5 % rounded up of larger windows (3 of 50, 5 of 100), as
// speed-solvers count it, so that one lucky or unlucky game never moves an average.
int TrimmedEachSide(int count);

// One average of `Count` games, in milliseconds and in moves; none until there are enough games.
struct AverageFigures {
    int Count = 0;
    std::optional<double> CurrentMs;
    std::optional<double> BestMs;
    std::optional<double> CurrentMoves;
    std::optional<double> BestMoves;
};

// Every game counts in one of Solved and Abandoned; Assisted counts the games of either that AUTO,
// Hint, a restart or an opened file helped. Only solved games nobody helped make records and
// averages; the rest are skipped, so an average's games are consecutive among those alone.
struct SizeRecords {
    int Solved = 0;
    int Assisted = 0;
    int Abandoned = 0;
    std::optional<std::uint32_t> BestMs;
    std::optional<int> BestMoves;
    std::optional<double> BestMovesPerSecond;
    // The plain mean of every game that counts, and how many there are: what a player sees build
    // up before there are five games for the first average.
    int Counted = 0;
    std::optional<double> MeanMs;
    std::optional<double> MeanMoves;
    std::array<AverageFigures, AverageCounts.size()> Averages{};
};

// The trimmed mean of every run of `count` consecutive values, one a run, oldest first: the
// averages as they stood after each game, for the plots.
std::vector<double> SlidingAverages(const std::vector<double>& values, int count);

// The records of one size's games, oldest first.
SizeRecords RecordsOf(std::span<const GameSummary> games);

enum class RecordKind { BestTime, BestMoves, BestMovesPerSecond, BestAverageTime, BestAverageMoves };

struct NewRecord {
    RecordKind Kind = RecordKind::BestTime;
    int Count = 0;      // the average's count; 0 for the single records
    double Value = 0;   // milliseconds, moves or moves per second
    bool First = false; // there was none before: the first of its kind rather than a better one
};

// The records that `after` holds and `before` did not, or held worse: what the last game set.
std::vector<NewRecord> NewRecords(const SizeRecords& before, const SizeRecords& after);
