// SPDX-License-Identifier: GPL-3.0-or-later
// tilvane-trace: runs the auto-solver on one board and prints every tick, so that runs can be
// compared line by line.
//
//   tilvane-trace --cols C --rows R --board "L1 L2 ... LN" [--max-ticks T]
//   tilvane-trace --cols C --rows R --board "L1 L2 ... LN" --shortest [--cache FOLDER]
//
// Cells in row order, the blank written as 0. One line per tick: "<tick> <label> <fromCol>,<fromRow>
// <toCol>,<toRow>" for the tile that moved, or "<tick> -"; then "solved <ticks> <moves>" once the
// board is solved, or "unsolved <ticks> <moves>" after T ticks (20000 by default).
//
// With --shortest, a shortest solution of a board of at most 16 cells instead, one move per line in
// the same form, then "shortest <moves>"; on a larger board the planner's short solution, then
// "short <moves>"; or "unsolvable" for a board that no slides can solve. The pattern tables are kept
// in FOLDER, by default $XDG_CACHE_HOME/tilvane or ~/.cache/tilvane.
#include "solver/auto_play.h"
#include "solver/exact/pattern_file.h"
#include "solver/exact/shortest_search.h"
#include "solver/plan/planned_move.h"
#include "solver/plan/short_plan.h"
#include "solver/solver_state.h"
#include "tests/support/recording_view.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int DefaultMaxTicks = 20000;

struct TraceArgs {
    int Cols = 0;
    int Rows = 0;
    std::vector<int> Cells;
    int MaxTicks = DefaultMaxTicks;
    bool Shortest = false;
    std::filesystem::path CacheFolder = UserCacheFolder();
};

std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads the arguments, or explains on stderr what is wrong with them.
std::optional<TraceArgs> ParseArgs(int argc, char* argv[])
{
    TraceArgs args;
    std::string boardText;
    bool haveBoard = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        // The one option without a value.
        if (option == "--shortest") {
            args.Shortest = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "tilvane-trace: option %s needs a value\n", argv[i]);
            return std::nullopt;
        }
        const char* value = argv[i + 1];
        if (option == "--board") {
            boardText = value;
            haveBoard = true;
            continue;
        }
        if (option == "--cache") {
            args.CacheFolder = value;
            continue;
        }
        const std::optional<int> number = ParseNumber(value);
        int* field = option == "--cols"        ? &args.Cols
                     : option == "--rows"      ? &args.Rows
                     : option == "--max-ticks" ? &args.MaxTicks
                                               : nullptr;
        if (field == nullptr) {
            std::fprintf(stderr, "tilvane-trace: unknown option %s\n", argv[i]);
            return std::nullopt;
        }
        if (!number) {
            std::fprintf(stderr, "tilvane-trace: %s wants a whole number, not \"%s\"\n", argv[i], value);
            return std::nullopt;
        }
        *field = *number;
    }

    if (args.Cols < 3 || args.Cols > 10 || args.Rows < 3 || args.Rows > 10) {
        std::fprintf(stderr, "tilvane-trace: --cols and --rows must each be given, from 3 to 10\n");
        return std::nullopt;
    }
    if (args.MaxTicks < 1) {
        std::fprintf(stderr, "tilvane-trace: --max-ticks must be at least 1\n");
        return std::nullopt;
    }
    if (!haveBoard) {
        std::fprintf(stderr, "tilvane-trace: --board must be given\n");
        return std::nullopt;
    }

    const int cells = args.Cols * args.Rows;
    std::istringstream in(boardText);
    std::string word;
    while (in >> word) {
        const std::optional<int> label = ParseNumber(word);
        if (!label) {
            std::fprintf(stderr, "tilvane-trace: board cell \"%s\" is not a number\n", word.c_str());
            return std::nullopt;
        }
        args.Cells.push_back(*label);
    }
    if (int(args.Cells.size()) != cells) {
        std::fprintf(stderr, "tilvane-trace: board has %d cells, %d x %d needs %d\n", int(args.Cells.size()), args.Cols,
            args.Rows, cells);
        return std::nullopt;
    }
    std::vector<bool> seen(std::size_t(cells), false);
    bool blank = false;
    for (int label : args.Cells)
        blank = blank || label == 0;
    if (!blank) {
        std::fprintf(stderr, "tilvane-trace: board has no blank (0)\n");
        return std::nullopt;
    }
    for (int label : args.Cells) {
        if (label < 0 || label >= cells) {
            std::fprintf(stderr, "tilvane-trace: board cell %d is not 0 to %d\n", label, cells - 1);
            return std::nullopt;
        }
        if (seen[std::size_t(label)]) {
            std::fprintf(stderr, "tilvane-trace: board holds %d twice\n", label);
            return std::nullopt;
        }
        seen[std::size_t(label)] = true;
    }
    return args;
}

// Lays the board out as the window shows a board: goal filled, blank found, solver reset.
void ShowBoard(Game& g, const TraceArgs& args)
{
    g.NumCols = std::int16_t(args.Cols);
    g.NumRows = std::int16_t(args.Rows);
    for (int row = 1; row <= args.Rows; ++row) {
        for (int col = 1; col <= args.Cols; ++col) {
            const int label = args.Cells[std::size_t((row - 1) * args.Cols + col - 1)];
            g.Board[row][col] = label == 0 ? BlankLabel : Label::OfNumber(label);
            g.Goal[row][col] = Label::OfNumber((row - 1) * args.Cols + col);
            if (label == 0) {
                g.BlankCol = std::int16_t(col);
                g.BlankRow = std::int16_t(row);
            }
        }
    }
    g.Goal[args.Rows][args.Cols] = BlankLabel;
    g.MoveCount = 0;
    ResetSolver(g);
}

// Prints the solution, one move per line as the auto-solver's ticks are printed, then what it is.
void PrintSolution(Game& g, const std::vector<Step>& blankSteps, const char* kind)
{
    int tick = 0;
    for (const Step step : blankSteps) {
        const Cell blank{g.BlankCol, g.BlankRow};
        MakePlannedMove(g, step);
        std::printf("%d %s %d,%d %d,%d\n", ++tick, std::string(LabelAt(g.Board, blank).Text()).c_str(), g.BlankCol,
            g.BlankRow, blank.Col, blank.Row);
    }
    std::printf("%s %d\n", kind, int(blankSteps.size()));
}

void ReportBuilt(const TablesLoad& load, const TraceArgs& args)
{
    if (load.Built > 0)
        std::fprintf(stderr, "tilvane-trace: built %d pattern tables%s%s\n", load.Built,
            args.CacheFolder.empty() ? "" : " into ", args.CacheFolder.c_str());
}

// A shortest solution of a board of at most 16 cells; the planner's short one of a larger board.
int TraceShortest(Game& g, const TraceArgs& args)
{
    const std::atomic<bool> cancel{false};
    ShortestTables tables;
    std::vector<Step> blankSteps;
    if (!ShortestSupported(args.Cols, args.Rows)) {
        const FinishSize finish = PlanFinishSize(args.Cols, args.Rows);
        ReportBuilt(LoadShortestTables(tables, finish.Cols, finish.Rows, args.CacheFolder, cancel), args);
        PlanBoard board;
        ReadPlanBoard(g, board);
        if (PlanShortSolution(tables, board, args.CacheFolder, blankSteps, cancel) == ShortestStatus::Unsolvable) {
            std::printf("unsolvable\n");
            return 0;
        }
        PrintSolution(g, blankSteps, "short");
        return 0;
    }

    ReportBuilt(LoadShortestTables(tables, args.Cols, args.Rows, args.CacheFolder, cancel), args);
    TileBoard board;
    ReadTileBoard(g, board);
    if (FindShortestSolution(tables, board, blankSteps, cancel) == ShortestStatus::Unsolvable) {
        std::printf("unsolvable\n");
        return 0;
    }
    PrintSolution(g, blankSteps, "shortest");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<TraceArgs> args = ParseArgs(argc, argv);
    if (!args) {
        std::fprintf(stderr, "usage: tilvane-trace --cols C --rows R --board \"L1 L2 ... LN\" [--max-ticks T]\n"
                             "       tilvane-trace --cols C --rows R --board \"L1 L2 ... LN\" --shortest "
                             "[--cache FOLDER]\n");
        return 2;
    }

    RecordingView view;
    Game g{view};
    ShowBoard(g, *args);
    if (args->Shortest)
        return TraceShortest(g, *args);

    long moves = 0;
    for (int tick = 1; tick <= args->MaxTicks; ++tick) {
        const Cell blank{g.BlankCol, g.BlankRow};
        AutoPlayTick(g);
        if (g.Moved) {
            ++moves;
            // A move leaves the blank where the tile stood and the tile in the blank's old cell.
            std::printf("%d %s %d,%d %d,%d\n", tick, std::string(LabelAt(g.Board, blank).Text()).c_str(), g.BlankCol,
                g.BlankRow, blank.Col, blank.Row);
        } else {
            std::printf("%d -\n", tick);
        }
        if (g.Solved) {
            std::printf("solved %d %ld\n", tick, moves);
            return 0;
        }
    }
    std::printf("unsolved %d %ld\n", args->MaxTicks, moves);
    return 0;
}
