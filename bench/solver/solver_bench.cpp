// tilvane-solver-bench: deals a fixed, seeded set of boards of every size and lets the auto-solver
// run on each, one AutoPlayTick at a time, up to a tick cap. Prints per size how many boards were
// solved, the moves and ticks they took, and the solver's time per tick; then, for the boards left
// unsolved, where the solver stood when the cap was reached. Two sets: boards as dealt, with the
// blank bottom right, and the same kind of deals scrambled further by random slides, as a player or
// a loaded game leaves them, with the blank anywhere.
//
//   tilvane-solver-bench [boards per size, default 1000] [tick cap, default 20000]
#include "auto_play.h"
#include "board.h"
#include "deal.h"
#include "solver_state.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A view that costs next to nothing, so the timings are the solver's own (and MoveTile's loop).
class NullView : public GameView {
public:
    double GetTileButtonLeft(int tile) override { return Left[tile]; }
    void SetTileButtonLeft(int tile, double left) override { Left[tile] = left; }
    double GetTileButtonTop(int tile) override { return Top[tile]; }
    void SetTileButtonTop(int tile, double top) override { Top[tile] = top; }
    void ShowMoveCount(std::int16_t) override {}
    void ShowWorkingNotice() override {}
    void HideWorkingNotice() override {}
    void HideSizeLabel() override {}
    void HidePlayControls() override {}
    void ShowFinished() override {}
    MessageAnswer ShowMessageBox(std::string_view, std::string_view, MessageStyle) override
    {
        return MessageAnswer::Ok;
    }
    void HideTileButtons() override {}
    void ResetAutoButton() override {}
    void SetWindowSize(int, int) override {}

private:
    double Left[100] = {};
    double Top[100] = {};
};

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

std::uint64_t FixedClock() { return 0; }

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

void RunSize(Size size, int deals, int tickCap, bool byHand, SizeResult& result)
{
    NullView view;
    Game g{view};
    g.NumCols = std::int16_t(size.Cols);
    g.NumRows = std::int16_t(size.Rows);
    g.Random.ReadClock = FixedClock;
    g.Random.Engine.seed(std::uint64_t(size.Cols * 100 + size.Rows));
    std::mt19937 handRandom(std::uint32_t(size.Cols * 100 + size.Rows));

    for (int deal = 0; deal < deals; ++deal) {
        NewBoard(g);
        g.BlankCol = g.NumCols;
        g.BlankRow = g.NumRows;
        if (byHand)
            ScrambleByHand(g, handRandom);
        g.MoveCount = 0;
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
            const StuckAt at = !g.TwoRowStage                  ? StuckAt::RowStage
                               : g.CurCol >= g.NumCols - 1     ? StuckAt::Corner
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
    std::printf("%-6s %6s %7s %9s %11s %13s %10s %11s %8s\n", "size", "boards", "solved", "unsolved",
                "mean moves", "median moves", "max moves", "mean ticks", "us/tick");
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
        const double median = !any ? 0
                              : moves.size() % 2 ? moves[moves.size() / 2]
                                                 : (moves[moves.size() / 2 - 1] + moves[moves.size() / 2]) / 2.0;
        std::printf("%2dx%-3d %6d %6.1f%% %8.1f%% %11.1f %13.1f %10d %11.1f %8.2f\n", sizes[i].Cols, sizes[i].Rows,
                    r.Boards, 100.0 * r.Solved / r.Boards, 100.0 * (r.Boards - r.Solved) / r.Boards, meanMoves,
                    median, any ? moves.back() : 0, any ? double(r.SolvedTicks) / r.Solved : 0.0,
                    1e6 * r.Seconds / double(r.AllTicks));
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

} // namespace

int main(int argc, char* argv[])
{
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tickCap = argc > 2 ? std::atoi(argv[2]) : 20000;
    std::vector<Size> sizes;
    for (int n = 3; n <= 10; ++n)
        sizes.push_back({n, n});
    sizes.insert(sizes.end(), {{4, 3}, {3, 4}, {10, 3}, {3, 10}});

    PrintTables("Dealt boards (blank bottom right)", sizes, deals, tickCap, false);
    PrintTables("Boards scrambled by hand (1000 random slides after the deal, blank anywhere)", sizes, deals,
                tickCap, true);
    std::printf("mean ticks: over solved boards. us/tick: wall time of all ticks of the size, solved and "
                "unsolved, over their count, with a view that does nothing.\n");
}
