// SPDX-License-Identifier: GPL-3.0-or-later
// tilvane-solver-bench: deals a fixed, seeded set of boards of every size and lets the auto-solver
// run on each, one AutoPlayTick at a time, up to a tick cap. Prints per size how many boards were
// solved, the moves and ticks they took, and the solver's time per tick; then, for the boards left
// unsolved, where the solver stood when the cap was reached. Two sets: boards as dealt, with the
// blank bottom right, and the same kind of deals scrambled further by random slides, as a player or
// a loaded game leaves them, with the blank anywhere.
//
// Last, for the sizes of at most 16 cells, the shortest solver on the same kinds of boards: its
// solution lengths against the auto-solver's, its time per board, and what its tables cost.
//
// With --plan, the planner on larger boards instead: its plans' lengths against the lower bound and the
// auto-solver's, its time per board and the memory, on the sizes given (5x4 ... 10x10, 10x3 and 3x10
// unless some are named); --no-classic leaves the auto-solver out.
//
//   tilvane-solver-bench [boards per size, default 1000] [tick cap, default 20000]
//   tilvane-solver-bench --shortest [boards per size, default 1000]
//   tilvane-solver-bench --tables [runs, default 3] [size such as 4x4 ...]
//
// --tables only builds and reads back the shortest solver's tables, each size `runs` times into an
// empty cache folder, and prints the medians: quick to repeat after a change to the tables. Give one
// size to measure a build's peak memory apart: /usr/bin/time -f '%M KB' tilvane-solver-bench --tables 1 4x4
//   tilvane-solver-bench --first-start [runs, default 7] [size such as 4x4 ..., default 4x4]
// --first-start times what a player waits for on a first start: the tables built into an empty
// cache folder and the first dealt board solved, a different board each run, and prints the medians.
//   tilvane-solver-bench --plan [boards per size, default 100] [--no-classic] [CxR ...]
#include "core/board.h"
#include "core/deal.h"
#include "solver/auto_play.h"
#include "solver/exact/shortest_search.h"
#include "solver/plan/short_plan.h"
#include "solver/solver_state.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Size {
    int Cols;
    int Rows;
};

// Where a board left unsolved stood at the cap.
enum class StuckAt { RowStage, Column, Corner };

struct SizeResult {
    int Boards = 0;
    int Solved = 0;
    std::vector<int> SolvedMoves;
    long SolvedTicks = 0;
    long AllTicks = 0;
    double Seconds = 0;
    int Stuck[3] = {};
    int StillMoving = 0;
    std::string FirstUnsolved;
};

constexpr int ScrambleSlides = 1000;

std::string BoardLine(const Game& g)
{
    std::string text;
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            text += (text.empty() ? "" : " ") + (label == BlankLabel ? std::string("0") : std::string(label.Text()));
        }
    return text;
}

// Plays the board by hand for a while: random slides of a neighbour into the blank, as a player who
// scrambles a board (or a loaded game) leaves it, with the blank anywhere.
void ScrambleByHand(Game& g, std::mt19937& random)
{
    constexpr Step steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int slide = 0; slide < ScrambleSlides; ++slide) {
        const Step step = steps[random() % 4];
        Cell tile = Cell{g.BlankCol, g.BlankRow} + step;
        if (tile.Col < 1 || tile.Col > g.NumCols || tile.Row < 1 || tile.Row > g.NumRows)
            continue;
        MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
    }
}

// The boards of one size, the same on every run: seeded deals, scrambled by hand or not, each with
// no moves counted yet.
class SeededDeals {
public:
    SeededDeals(Size size, bool byHand) : ByHand(byHand), HandRandom(std::uint32_t(size.Cols * 100 + size.Rows))
    {
        G.NumCols = std::int16_t(size.Cols);
        G.NumRows = std::int16_t(size.Rows);
        G.Random.Repeat(std::uint64_t(size.Cols * 100 + size.Rows));
    }

    Game& Next()
    {
        NewBoard(G);
        G.BlankCol = G.NumCols;
        G.BlankRow = G.NumRows;
        if (ByHand)
            ScrambleByHand(G, HandRandom);
        G.MoveCount = 0;
        return G;
    }

private:
    UnseenView View;
    Game G{View};
    bool ByHand;
    std::mt19937 HandRandom;
};

void RunSize(Size size, int deals, int tickCap, bool byHand, SizeResult& result)
{
    SeededDeals boards(size, byHand);
    for (int deal = 0; deal < deals; ++deal) {
        Game& g = boards.Next();
        ResetSolver(g);
        const std::string start = BoardLine(g);

        int moves = 0;
        int lastMoveTick = 0;
        int tick = 0;
        const auto begin = std::chrono::steady_clock::now();
        while (tick < tickCap && !g.Solved) {
            ++tick;
            AutoPlayTick(g);
            if (g.Moved) {
                ++moves;
                lastMoveTick = tick;
            }
        }
        result.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++result.Boards;
        result.AllTicks += tick;
        if (g.Solved) {
            ++result.Solved;
            result.SolvedMoves.push_back(moves);
            result.SolvedTicks += tick;
        } else {
            const StuckAt at = !g.TwoRowStage              ? StuckAt::RowStage
                               : g.CurCol >= g.NumCols - 1 ? StuckAt::Corner
                                                           : StuckAt::Column;
            ++result.Stuck[int(at)];
            if (lastMoveTick > tickCap - 1000)
                ++result.StillMoving;
            if (result.FirstUnsolved.empty())
                result.FirstUnsolved = start;
        }
        g.Solved = false;
    }
}

void PrintTables(const char* title, const std::vector<Size>& sizes, int deals, int tickCap, bool byHand)
{
    std::printf("%s: %d seeded boards per size; tick cap: %d ticks per board\n\n", title, deals, tickCap);
    std::printf("%-6s %6s %7s %9s %11s %13s %10s %11s %8s\n", "size", "boards", "solved", "unsolved", "mean moves",
        "median moves", "max moves", "mean ticks", "us/tick");
    std::vector<SizeResult> results(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SizeResult& r = results[i];
        RunSize(sizes[i], deals, tickCap, byHand, r);
        std::vector<int>& moves = r.SolvedMoves;
        std::sort(moves.begin(), moves.end());
        double meanMoves = 0;
        for (int m : moves)
            meanMoves += m;
        const bool any = !moves.empty();
        meanMoves = any ? meanMoves / double(moves.size()) : 0;
        const double median = !any               ? 0
                              : moves.size() % 2 ? moves[moves.size() / 2]
                                                 : (moves[moves.size() / 2 - 1] + moves[moves.size() / 2]) / 2.0;
        std::printf("%2dx%-3d %6d %6.1f%% %8.1f%% %11.1f %13.1f %10d %11.1f %8.2f\n", sizes[i].Cols, sizes[i].Rows,
            r.Boards, 100.0 * r.Solved / r.Boards, 100.0 * (r.Boards - r.Solved) / r.Boards, meanMoves, median,
            any ? moves.back() : 0, any ? double(r.SolvedTicks) / r.Solved : 0.0, 1e6 * r.Seconds / double(r.AllTicks));
    }

    bool anyUnsolved = false;
    for (const SizeResult& r : results)
        anyUnsolved = anyUnsolved || r.Solved < r.Boards;
    if (!anyUnsolved) {
        std::printf("\nEvery board solved.\n\n");
        return;
    }
    std::printf("\nUnsolved boards at the cap, by where the solver stood (still moving: a move in the last "
                "1000 ticks):\n");
    std::printf("%-6s %9s %9s %9s %13s\n", "size", "row stage", "column", "corner", "still moving");
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const SizeResult& r = results[i];
        if (r.Solved == r.Boards)
            continue;
        std::printf("%2dx%-3d %9d %9d %9d %13d   first: %s\n", sizes[i].Cols, sizes[i].Rows, r.Stuck[0], r.Stuck[1],
            r.Stuck[2], r.StillMoving, r.FirstUnsolved.c_str());
    }
    std::printf("\n");
}

// The shortest solver's part.

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of this thread: other programs on a busy machine stretch the wall clock, not this.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Processor time of every thread of this process, for work that may run on more than one.
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The moves the auto-solver takes on the board in g, or -1 when the tick cap stops it first.
int ClassicMoves(Game& g, int tickCap)
{
    g.MoveCount = 0;
    g.Solved = false;
    ResetSolver(g);
    int moves = 0;
    for (int tick = 0; tick < tickCap && !g.Solved; ++tick) {
        AutoPlayTick(g);
        moves += g.Moved;
    }
    const bool solved = g.Solved;
    g.Solved = false;
    return solved ? moves : -1;
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

struct TableCost {
    double BuildSeconds = 0;
    double BuildProcessorSeconds = 0;
    double LoadMilliseconds = 0;
    double Megabytes = 0;
    double FileMegabytes = 0;
};

double FolderMegabytes(const std::filesystem::path& folder, Size size)
{
    const std::string prefix = "pattern-" + std::to_string(size.Cols) + "x" + std::to_string(size.Rows) + "-";
    double megabytes = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            megabytes += double(entry.file_size()) / 1e6;
    return megabytes;
}

// Builds the tables for a size into an empty folder, then reads them back as a second run would.
TableCost MeasureTables(ShortestTables& tables, Size size, const std::filesystem::path& folder)
{
    const std::atomic<bool> cancel{false};
    TableCost cost;
    auto begin = std::chrono::steady_clock::now();
    const double processorBegin = ProcessSeconds();
    LoadShortestTables(tables, size.Cols, size.Rows, folder, cancel);
    cost.BuildSeconds = Seconds(begin);
    cost.BuildProcessorSeconds = ProcessSeconds() - processorBegin;
    for (const PatternSet& set : tables.Sets)
        for (const PatternTable& table : set.Patterns)
            cost.Megabytes += double(table.Moves.size()) / 1e6;
    cost.FileMegabytes = FolderMegabytes(folder, size);

    ShortestTables reread;
    begin = std::chrono::steady_clock::now();
    const TablesLoad load = LoadShortestTables(reread, size.Cols, size.Rows, folder, cancel);
    cost.LoadMilliseconds = 1000 * Seconds(begin);
    if (load.Built != 0)
        std::printf("(the %dx%d tables were not read back from the cache)\n", size.Cols, size.Rows);
    return cost;
}

struct ShortestResult {
    std::vector<int> Optimal;
    std::vector<int> Classic;
    std::vector<double> Milliseconds;
    std::vector<double> ProcessorMilliseconds;
};

void RunShortestSize(const ShortestTables& tables, Size size, int deals, int tickCap, bool byHand,
    ShortestResult& result)
{
    SeededDeals boards(size, byHand);
    const std::atomic<bool> cancel{false};
    std::vector<Step> blankSteps;

    for (int deal = 0; deal < deals; ++deal) {
        Game& g = boards.Next();
        TileBoard board;
        ReadTileBoard(g, board);

        const auto begin = std::chrono::steady_clock::now();
        const double processorBegin = ThreadSeconds();
        FindShortestSolution(tables, board, blankSteps, cancel);
        result.ProcessorMilliseconds.push_back(1000 * (ThreadSeconds() - processorBegin));
        result.Milliseconds.push_back(1000 * Seconds(begin));
        result.Optimal.push_back(int(blankSteps.size()));
        result.Classic.push_back(ClassicMoves(g, tickCap));
    }
}

void PrintShortestTable(const char* title, const std::vector<Size>& sizes,
    const std::vector<const ShortestTables*>& tables, int deals, int tickCap, bool byHand)
{
    std::printf("%s: %d seeded boards per size\n\n", title, deals);
    std::printf("%-6s %6s %9s %9s %6s %10s %10s %10s %10s %10s\n", "size", "boards", "shortest", "classic", "ratio",
        "median ms", "p99 ms", "max ms", "cpu med", "cpu p99");
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ShortestResult r;
        RunShortestSize(*tables[i], sizes[i], deals, tickCap, byHand, r);
        double optimalSum = 0;
        double classicSum = 0;
        double pairedOptimalSum = 0;
        int classicSolved = 0;
        for (std::size_t board = 0; board < r.Optimal.size(); ++board) {
            optimalSum += r.Optimal[board];
            if (r.Classic[board] >= 0) {
                classicSum += r.Classic[board];
                pairedOptimalSum += r.Optimal[board];
                ++classicSolved;
            }
        }
        std::printf("%2dx%-3d %6d %9.2f %9.1f %6.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n", sizes[i].Cols, sizes[i].Rows,
            deals, optimalSum / deals, classicSolved ? classicSum / classicSolved : 0.0,
            pairedOptimalSum > 0 ? classicSum / pairedOptimalSum : 0.0, Percentile(r.Milliseconds, 0.5),
            Percentile(r.Milliseconds, 0.99), Percentile(r.Milliseconds, 1.0), Percentile(r.ProcessorMilliseconds, 0.5),
            Percentile(r.ProcessorMilliseconds, 0.99));
        if (classicSolved < deals)
            std::printf("       (%d boards the auto-solver left unsolved are not in the classic mean)\n",
                deals - classicSolved);
    }
    std::printf("\n");
}

// How long a load and a search take to stop once the flag is set from another thread, `delay` into it.
double CancelMilliseconds(const std::function<void(const std::atomic<bool>&)>& work,
    std::chrono::milliseconds delay = std::chrono::milliseconds(200))
{
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point setAt;
    std::thread setter([&] {
        std::this_thread::sleep_for(delay);
        setAt = std::chrono::steady_clock::now();
        cancel = true;
    });
    work(cancel);
    const auto stoppedAt = std::chrono::steady_clock::now();
    setter.join();
    return std::chrono::duration<double, std::milli>(stoppedAt - setAt).count();
}

void PrintShortest(int deals, int tickCap)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
                                         / ("tilvane-solver-bench-" + std::to_string(getpid()));
    const std::vector<Size> shapes{{3, 3}, {4, 3}, {5, 3}, {4, 4}};
    std::printf("Shortest solver: pattern tables, built into an empty cache folder and then read back\n\n");
    std::printf("%-6s %10s %10s %9s %9s %9s\n", "tables", "build s", "build cpu", "read ms", "MB", "file MB");
    std::vector<ShortestTables> shapeTables(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const TableCost cost = MeasureTables(shapeTables[i], shapes[i], folder);
        std::printf("%2dx%-3d %10.2f %10.2f %9.1f %9.2f %9.2f\n", shapes[i].Cols, shapes[i].Rows, cost.BuildSeconds,
            cost.BuildProcessorSeconds, cost.LoadMilliseconds, cost.Megabytes, cost.FileMegabytes);
    }
    std::printf("(a board with more rows than columns uses the tables of its mirror: 3x4 those of 4x3)\n\n");

    const std::vector<Size> sizes{{3, 3}, {4, 3}, {3, 4}, {5, 3}, {3, 5}, {4, 4}};
    std::vector<const ShortestTables*> tables;
    for (const Size size : sizes)
        for (std::size_t i = 0; i < shapes.size(); ++i)
            if (TablesFit(shapeTables[i], size.Cols, size.Rows))
                tables.push_back(&shapeTables[i]);
    PrintShortestTable("Shortest solver, dealt boards (blank bottom right)", sizes, tables, deals, tickCap, false);
    PrintShortestTable("Shortest solver, boards scrambled by hand (blank anywhere)", sizes, tables, deals, tickCap,
        true);

    const std::atomic<bool> never{false};
    std::filesystem::remove_all(folder);
    const double buildStop = CancelMilliseconds([&](const std::atomic<bool>& cancel) {
        ShortestTables fresh;
        LoadShortestTables(fresh, 4, 4, folder, cancel);
    });
    TileBoard hard;
    const int hardCells[] = {0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    MakeTileBoard(4, 4, hardCells, hard);
    const double searchStop = CancelMilliseconds([&](const std::atomic<bool>& cancel) {
        std::vector<Step> blankSteps;
        FindShortestSolution(shapeTables.back(), hard, blankSteps, cancel);
    });
    std::filesystem::remove_all(folder);
    std::printf("Cancel, set 200 ms into the work: the 4x4 table build stopped %.2f ms later, a 78-move 4x4 "
                "search %.2f ms later\n",
        buildStop, searchStop);
    std::printf("Peak memory of this process: %.1f MB\n", PeakMegabytes());
    std::printf("shortest, classic: mean moves; ratio: classic over shortest on the boards both solved; ms: wall "
                "time of one search, tables ready; cpu: the same in processor time of the searching thread.\n");
}

double Median(std::vector<double> values)
{
    return Percentile(std::move(values), 0.5);
}

// Each size's tables built `runs` times into an empty folder and read back; the medians, since other
// programs on the machine may slow any one run.
void PrintTableCosts(int runs, const std::vector<Size>& shapes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
                                         / ("tilvane-solver-bench-" + std::to_string(getpid()));
    std::printf("Shortest solver's tables: medians of %d builds into an empty cache folder, each read back\n\n", runs);
    std::printf("%-6s %10s %10s %9s %9s %9s\n", "tables", "build s", "build cpu", "read ms", "MB", "file MB");
    for (const Size shape : shapes) {
        std::vector<double> build, processor, read;
        TableCost cost;
        for (int run = 0; run < runs; ++run) {
            std::filesystem::remove_all(folder);
            ShortestTables tables;
            cost = MeasureTables(tables, shape, folder);
            build.push_back(cost.BuildSeconds);
            processor.push_back(cost.BuildProcessorSeconds);
            read.push_back(cost.LoadMilliseconds);
        }
        std::printf("%2dx%-3d %10.2f %10.2f %9.1f %9.2f %9.2f\n", shape.Cols, shape.Rows, Median(build),
            Median(processor), Median(read), cost.Megabytes, cost.FileMegabytes);
    }
    std::filesystem::remove_all(folder);
    std::printf("\nbuild: wall time; build cpu: processor time of all the process's threads; MB: the tables in "
                "memory; file MB: their cache files.\n");
    std::printf("Peak memory of this process: %.1f MB\n", PeakMegabytes());
}

// From an empty cache folder to the shortest solution of a dealt board, `runs` times per size, each
// run its own seeded deal.
void PrintFirstStarts(int runs, const std::vector<Size>& shapes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
                                         / ("tilvane-solver-bench-" + std::to_string(getpid()));
    std::printf("First start: tables built into an empty cache folder, then the first dealt board solved; "
                "medians of %d runs\n\n",
        runs);
    std::printf("%-6s %10s %10s %10s %10s\n", "size", "tables ms", "search ms", "total ms", "max total");
    const std::atomic<bool> never{false};
    for (const Size shape : shapes) {
        std::vector<double> tablesTime, searchTime, total;
        SeededDeals boards(shape, false);
        for (int run = 0; run < runs; ++run) {
            std::filesystem::remove_all(folder);
            TileBoard board;
            ReadTileBoard(boards.Next(), board);
            const auto begin = std::chrono::steady_clock::now();
            ShortestTables tables;
            LoadShortestTables(tables, shape.Cols, shape.Rows, folder, never);
            const double tablesDone = 1000 * Seconds(begin);
            std::vector<Step> blankSteps;
            FindShortestSolution(tables, board, blankSteps, never);
            total.push_back(1000 * Seconds(begin));
            tablesTime.push_back(tablesDone);
            searchTime.push_back(total.back() - tablesDone);
        }
        std::printf("%2dx%-3d %10.0f %10.1f %10.0f %10.0f\n", shape.Cols, shape.Rows, Median(tablesTime),
            Median(searchTime), Median(total), Percentile(total, 1.0));
    }
    std::filesystem::remove_all(folder);
    std::printf("\nms: wall time, each run's own deal (the seeded deals in order).\n");
}

// "4x4" as a size; false for anything else.
bool ReadSize(std::string_view text, Size& size)
{
    return std::sscanf(std::string(text).c_str(), "%dx%d", &size.Cols, &size.Rows) == 2;
}

// The planner's part.

struct PlanResult {
    std::vector<int> Bound;
    std::vector<int> Planned;
    std::vector<int> Classic;
    std::vector<double> Milliseconds;
    std::vector<double> ProcessorMilliseconds;
    int Failed = 0;
};

void RunPlanSize(ShortestTables& tables, const std::filesystem::path& folder, Size size, int deals, int tickCap,
    bool byHand, bool classic, PlanResult& result)
{
    SeededDeals boards(size, byHand);
    const std::atomic<bool> cancel{false};
    std::vector<Step> blankSteps;
    for (int deal = 0; deal < deals; ++deal) {
        Game& g = boards.Next();
        PlanBoard board;
        ReadPlanBoard(g, board);
        const auto begin = std::chrono::steady_clock::now();
        const double processorBegin = ThreadSeconds();
        const ShortestStatus status = PlanShortSolution(tables, board, folder, blankSteps, cancel);
        result.ProcessorMilliseconds.push_back(1000 * (ThreadSeconds() - processorBegin));
        result.Milliseconds.push_back(1000 * Seconds(begin));
        PlanBoard replayed = board;
        for (const Step step : blankSteps)
            MakeStep(replayed, step);
        PlanBoard goal = board;
        for (int cell = 0; cell < board.Cols * board.Rows; ++cell)
            goal.Tiles[std::size_t(cell)] = std::uint8_t((cell + 1) % (board.Cols * board.Rows));
        if (status != ShortestStatus::Found || !(replayed == goal)) {
            ++result.Failed;
            std::fprintf(stderr, "failed (%d): %s\n", int(status), BoardLine(g).c_str());
            continue;
        }
        result.Bound.push_back(LowerBound(board));
        result.Planned.push_back(int(blankSteps.size()));
        if (classic)
            result.Classic.push_back(ClassicMoves(g, tickCap));
    }
}

double Mean(const std::vector<int>& values)
{
    double sum = 0;
    int count = 0;
    for (const int value : values)
        if (value >= 0) {
            sum += value;
            ++count;
        }
    return count ? sum / count : 0;
}

void PrintPlanTable(const char* title, const std::vector<Size>& sizes, const std::filesystem::path& folder, int deals,
    int tickCap, bool byHand, bool classic)
{
    std::printf("%s: %d seeded boards per size\n\n", title, deals);
    std::printf("%-6s %6s %7s %8s %8s %6s %10s %8s %8s %8s %8s %6s %8s\n", "size", "boards", "bound", "classic",
        "planned", "ratio", "median ms", "p99 ms", "max ms", "cpu med", "cpu p99", "failed", "peak MB");
    for (const Size size : sizes) {
        ShortestTables tables;
        const FinishSize finish = PlanFinishSize(size.Cols, size.Rows);
        const std::atomic<bool> never{false};
        LoadShortestTables(tables, finish.Cols, finish.Rows, folder, never);
        PlanResult r;
        RunPlanSize(tables, folder, size, deals, tickCap, byHand, classic, r);
        const double bound = Mean(r.Bound);
        const double planned = Mean(r.Planned);
        std::printf("%2dx%-3d %6d %7.1f %8.1f %8.1f %6.2f %10.1f %8.1f %8.1f %8.1f %8.1f %6d %8.1f\n", size.Cols,
            size.Rows, deals, bound, classic ? Mean(r.Classic) : 0.0, planned, bound > 0 ? planned / bound : 0.0,
            Percentile(r.Milliseconds, 0.5), Percentile(r.Milliseconds, 0.99), Percentile(r.Milliseconds, 1.0),
            Percentile(r.ProcessorMilliseconds, 0.5), Percentile(r.ProcessorMilliseconds, 0.99), r.Failed,
            PeakMegabytes());
        // The auto-solver's moves on the same boards, against the same bound, beneath.
        const double classicMoves = Mean(r.Classic);
        if (classic)
            std::printf("%6s %6s %7s %8s %8.1f %6.2f\n", "", "", "", "classic", classicMoves,
                bound > 0 ? classicMoves / bound : 0.0);
    }
    std::printf("\n");
}

void PrintPlans(int deals, int tickCap, bool classic, std::vector<Size> sizes)
{
    if (sizes.empty())
        sizes = {{5, 4}, {4, 5}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {10, 3}, {3, 10}};
    // The finishing tables are built once into a folder of the run's own, and read from there by each size.
    const std::filesystem::path folder = std::filesystem::temp_directory_path()
                                         / ("tilvane-solver-bench-" + std::to_string(getpid()));
    PrintPlanTable("Planner, dealt boards (blank bottom right)", sizes, folder, deals, tickCap, false, classic);
    PrintPlanTable("Planner, boards scrambled by hand (blank anywhere)", sizes, folder, deals, tickCap, true, classic);

    ShortestTables tables;
    const std::atomic<bool> never{false};
    LoadShortestTables(tables, 4, 4, folder, never);
    SeededDeals boards({10, 10}, false);
    PlanBoard board;
    ReadPlanBoard(boards.Next(), board);
    ShortestStatus status = ShortestStatus::Found;
    const double stop = CancelMilliseconds([&](const std::atomic<bool>& cancel) {
        std::vector<Step> blankSteps;
        status = PlanShortSolution(tables, board, folder, blankSteps, cancel);
    });
    std::printf("Cancel, set 200 ms into a 10x10 plan: %s %.2f ms later\n",
        status == ShortestStatus::Cancelled ? "stopped" : "(the plan was done first)", stop);

    // A cancel may come at any point of a plan: set at forty points spread over the first 400 ms.
    std::vector<double> stops;
    int doneFirst = 0;
    for (int run = 0; run < 40; ++run) {
        ReadPlanBoard(boards.Next(), board);
        const double stopped = CancelMilliseconds(
            [&](const std::atomic<bool>& cancel) {
                std::vector<Step> blankSteps;
                status = PlanShortSolution(tables, board, folder, blankSteps, cancel);
            },
            std::chrono::milliseconds(1 + run * 37 % 400));
        if (status == ShortestStatus::Cancelled)
            stops.push_back(stopped);
        else
            ++doneFirst;
    }
    std::printf("Cancel, set 1 to 400 ms into 40 10x10 plans: %zu stopped, %.2f ms later at the median, %.2f at "
                "p90, %.2f at most; %d plans done first\n\n",
        stops.size(), Median(stops), Percentile(stops, 0.9), Percentile(stops, 1.0), doneFirst);
    std::filesystem::remove_all(folder);
    std::printf("bound: mean of the tiles' distances from home plus two moves per conflict in a line, which no "
                "solution undercuts. classic, planned: mean moves. ratio: planned over bound; on the classic line "
                "beneath a size, the auto-solver's moves and their ratio to the same bound. ms: wall time of one "
                "plan, the finishing tables ready; cpu: the same in processor time of the planning thread. peak MB: "
                "of the whole process so far.\n");
}

// "--plan [boards per size] [--no-classic] [CxR ...]"
int RunPlans(int argc, char* argv[])
{
    int deals = 100;
    bool classic = true;
    std::vector<Size> sizes;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        Size size{};
        char times = 0;
        if (arg == "--no-classic")
            classic = false;
        else if (std::istringstream in{std::string(arg)}; (in >> size.Cols >> times >> size.Rows) && times == 'x')
            sizes.push_back(size);
        else
            deals = std::atoi(argv[i]);
    }
    PrintPlans(deals, 20000, classic, sizes);
    return 0;
}

// The sizes named from argv[first] on take the place of the defaults in `shapes`; false, with a
// message, for a word that is no size.
bool ReadSizesAfter(int first, int argc, char* argv[], std::vector<Size>& shapes)
{
    if (first >= argc)
        return true;
    shapes.clear();
    for (int i = first; i < argc; ++i) {
        Size size{};
        if (!ReadSize(argv[i], size)) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return false;
        }
        shapes.push_back(size);
    }
    return true;
}

} // namespace

constexpr const char* Usage =
    "usage: tilvane-solver-bench [boards per size] [tick cap]\n"
    "       tilvane-solver-bench --shortest [boards per size]\n"
    "       tilvane-solver-bench --tables [runs] [size such as 4x4 ...]\n"
    "       tilvane-solver-bench --first-start [runs] [size such as 4x4 ...]\n"
    "       tilvane-solver-bench --plan [boards per size] [--no-classic] [size such as 10x10 ...]\n";

int main(int argc, char* argv[])
{
    // An option not known, --help among them, is no count of boards.
    const std::string_view mode = argc > 1 ? argv[1] : "";
    constexpr std::array<std::string_view, 4> Modes{"--tables", "--first-start", "--plan", "--shortest"};
    if (mode.starts_with('-') && std::find(Modes.begin(), Modes.end(), mode) == Modes.end()) {
        std::fputs(Usage, mode == "--help" ? stdout : stderr);
        return mode == "--help" ? 0 : 2;
    }
    if (mode == "--tables") {
        const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
        std::vector<Size> shapes{{3, 3}, {4, 3}, {5, 3}, {4, 4}};
        if (!ReadSizesAfter(3, argc, argv, shapes))
            return 2;
        PrintTableCosts(runs, shapes);
        return 0;
    }
    if (mode == "--first-start") {
        const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
        std::vector<Size> shapes{{4, 4}};
        if (!ReadSizesAfter(3, argc, argv, shapes))
            return 2;
        PrintFirstStarts(runs, shapes);
        return 0;
    }
    if (mode == "--plan")
        return RunPlans(argc, argv);
    if (mode == "--shortest") {
        PrintShortest(argc > 2 ? std::atoi(argv[2]) : 1000, 20000);
        return 0;
    }
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tickCap = argc > 2 ? std::atoi(argv[2]) : 20000;
    std::vector<Size> sizes;
    for (int n = 3; n <= 10; ++n)
        sizes.push_back({n, n});
    sizes.insert(sizes.end(), {{4, 3}, {3, 4}, {10, 3}, {3, 10}});

    PrintTables("Dealt boards (blank bottom right)", sizes, deals, tickCap, false);
    PrintTables("Boards scrambled by hand (1000 random slides after the deal, blank anywhere)", sizes, deals, tickCap,
        true);
    std::printf("mean ticks: over solved boards. us/tick: wall time of all ticks of the size, solved and "
                "unsolved, over their count, with a view that does nothing.\n\n");
    PrintShortest(deals, tickCap);
}
