// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/records.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

// Only an unassisted solve counts for bests and averages.
bool CountsForRecords(const GameSummary& game)
{
    return game.Solved && !game.Assisted;
}

// The trimmed mean of every window of `count` consecutive values, kept sorted as the window slides
// so that each step costs one erase and one insert, not a sort: 10,000 games with windows of 100
// are a million steps. Calls `take(current)` once a window is full, in order.
template <typename Take>
void SlideTrimmedMeans(const std::vector<double>& values, int count, Take take)
{
    // Fewer values than a window holds yields no call at all.
    const std::size_t size = std::size_t(count);
    if (values.size() < size)
        return;
    const std::size_t trim = std::size_t(TrimmedEachSide(count));
    std::vector<double> window;
    window.reserve(size);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // upper_bound keeps the window sorted, placing a value after any equal ones.
        window.insert(std::upper_bound(window.begin(), window.end(), values[i]), values[i]);
        if (window.size() > size)
            window.erase(std::lower_bound(window.begin(), window.end(), values[i - size]));
        if (window.size() == size) {
            // With count 5 and trim 1, the window 8 3 9 1 5 sorts to 1 3 5 8 9 and the mean is (3
            // + 5 + 8) / 3 = 5.333.
            const double sum = std::accumulate(window.begin() + std::ptrdiff_t(trim),
                window.end() - std::ptrdiff_t(trim), 0.0);
            take(sum / double(size - 2 * trim));
        }
    }
}

void Average(const std::vector<double>& values, int count, std::optional<double>& current, std::optional<double>& best)
{
    SlideTrimmedMeans(values, count, [&](double mean) {
        // current ends as the last full window's mean; best keeps the lowest of them, lower being
        // better for times and moves.
        current = mean;
        if (!best || mean < *best)
            best = mean;
    });
}

// Better is lower for times and moves, higher for moves per second.
bool Improves(RecordKind kind, double after, double before)
{
    return kind == RecordKind::BestMovesPerSecond ? after > before : after < before;
}

template <typename Value>
void Compare(std::vector<NewRecord>& found, RecordKind kind, int count, const std::optional<Value>& before,
    const std::optional<Value>& after)
{
    // A record is found only when after holds a value and either before had none, which marks it
    // First, or after beats it.
    if (after && (!before || Improves(kind, double(*after), double(*before))))
        found.push_back({kind, count, double(*after), !before});
}

} // namespace

int TrimmedEachSide(int count)
{
    // 5 and 12 trim 1 each side; 50 gives (250 + 99) / 100 = 3 and 100 gives (500 + 99) / 100 = 5.
    return count < 50 ? 1 : (count * 5 + 99) / 100;
}

std::vector<double> SlidingAverages(const std::vector<double>& values, int count)
{
    std::vector<double> means;
    SlideTrimmedMeans(values, count, [&means](double mean) { means.push_back(mean); });
    return means;
}

SizeRecords RecordsOf(std::span<const GameSummary> games)
{
    SizeRecords records;
    std::vector<double> times;
    std::vector<double> moves;
    for (const GameSummary& game : games) {
        // Every game is tallied here, whether or not it counts for the records below.
        records.Solved += game.Solved ? 1 : 0;
        records.Abandoned += game.Solved ? 0 : 1;
        records.Assisted += game.Assisted ? 1 : 0;
        if (!CountsForRecords(game))
            continue;
        times.push_back(double(game.TotalMs));
        moves.push_back(double(game.MoveCount));
        if (!records.BestMs || game.TotalMs < *records.BestMs)
            records.BestMs = game.TotalMs;
        if (!records.BestMoves || game.MoveCount < *records.BestMoves)
            records.BestMoves = game.MoveCount;
        // A game that took no time on the clock has no rate to speak of.
        if (game.TotalMs > 0) {
            // Moves per second: 48 moves in 12000 ms gives 4.0.
            const double rate = game.MoveCount * 1000.0 / game.TotalMs;
            if (!records.BestMovesPerSecond || rate > *records.BestMovesPerSecond)
                records.BestMovesPerSecond = rate;
        }
    }
    // Counted is how many games passed the filter, the length of both times and moves.
    records.Counted = int(times.size());
    if (!times.empty()) {
        // The means stay empty when no game counts, so there is no division by zero.
        records.MeanMs = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
        records.MeanMoves = std::accumulate(moves.begin(), moves.end(), 0.0) / double(moves.size());
    }
    for (std::size_t i = 0; i < AverageCounts.size(); ++i) {
        AverageFigures& average = records.Averages[i];
        average.Count = AverageCounts[i];
        // The averages run over the counting games only, so an abandoned or helped game between
        // two solves does not break a window.
        Average(times, average.Count, average.CurrentMs, average.BestMs);
        Average(moves, average.Count, average.CurrentMoves, average.BestMoves);
    }
    return records;
}

std::vector<NewRecord> NewRecords(const SizeRecords& before, const SizeRecords& after)
{
    std::vector<NewRecord> found;
    Compare(found, RecordKind::BestTime, 0, before.BestMs, after.BestMs);
    Compare(found, RecordKind::BestMoves, 0, before.BestMoves, after.BestMoves);
    Compare(found, RecordKind::BestMovesPerSecond, 0, before.BestMovesPerSecond, after.BestMovesPerSecond);
    for (std::size_t i = 0; i < AverageCounts.size(); ++i) {
        const AverageFigures& was = before.Averages[i];
        const AverageFigures& is = after.Averages[i];
        // Each average is compared at its own count, so one game that betters both the average of
        // 5 and that of 12 sets two records.
        Compare(found, RecordKind::BestAverageTime, is.Count, was.BestMs, is.BestMs);
        Compare(found, RecordKind::BestAverageMoves, is.Count, was.BestMoves, is.BestMoves);
    }
    return found;
}
