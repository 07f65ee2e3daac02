// SPDX-License-Identifier: GPL-3.0-or-later
// tilvane-review-bench: the review of 200-move 4 x 4 games, seeded so that every run reviews the same
// games. Two kinds: a random walk from the goal played back to it, and a dealt board solved as a
// player might, along a shortest way with detours out and back inserted until the game has its
// moves. With --wandering, a third: a dealt board played by random moves, never undoing the last,
// which stays far from the goal all game and makes nearly every other move a slip. The tables are
// read from the cache folder, or built there, first and timed apart; then each game is reviewed once
// and the median and the worst times are printed per kind.
//
//   tilvane-review-bench [--cache FOLDER, default ./pattern-cache] [--wandering] [games per kind, default 20]
#include "core/board.h"
#include "core/history.h"
#include "solver/exact/shortest_search.h"
#include "solver/exact/tile_board.h"
#include "solver/review/game_review.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <time.h>
#include <vector>

namespace {

constexpr int Cols = 4;
constexpr int Rows = 4;
constexpr int GameMoves = 200;

const std::atomic<bool> NeverCancel{false};

using Clock = std::chrono::steady_clock;

// The thread's own processor time, which other work on a busy machine does not stretch.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A board dealt as the game deals one: any solvable arrangement, the blank anywhere.
std::vector<int> DealtCells(std::mt19937& random)
{
    std::vector<int> cells(Cols * Rows);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    TileBoard board;
    MakeTileBoard(Cols, Rows, cells, board);
    if (!IsSolvable(board)) {
        // Two tiles swapped change the parity; neither is the blank.
        const auto first = std::find_if(cells.begin(), cells.end(), [](int c) { return c != 0; });
        const auto second = std::find_if(first + 1, cells.end(), [](int c) { return c != 0; });
        std::iter_swap(first, second);
    }
    return cells;
}

int BlankOf(const std::vector<int>& cells)
{
    return int(std::find(cells.begin(), cells.end(), 0) - cells.begin());
}

// The cell whose tile slides into the blank for the letter, or -1 off the board.
int SlidingCellOf(int blank, char letter)
{
    SlideWay way = SlideWay::Left;
    WayOfLetter(static_cast<unsigned char>(letter), way);
    return SlidingCell(Cols, Rows, blank, way);
}

char Undoing(char letter)
{
    switch (letter) {
    case 'L':
        return 'R';
    case 'R':
        return 'L';
    case 'U':
        return 'D';
    }
    return 'U';
}

bool Slide(std::vector<int>& cells, char letter)
{
    const int blank = BlankOf(cells);
    const int tile = SlidingCellOf(blank, letter);
    if (tile < 0)
        return false;
    std::swap(cells[std::size_t(blank)], cells[std::size_t(tile)]);
    return true;
}

// A random move the board allows that does not undo the one before.
char RandomMove(std::vector<int>& cells, char last, std::mt19937& random)
{
    for (;;) {
        const char letter = "LRUD"[random() % 4];
        if ((last == 0 || letter != Undoing(last)) && Slide(cells, letter))
            return letter;
    }
}

// A random walk from the goal, never undoing the move before, played back: a game that ends solved
// after wandering, its start as far from the goal as such a walk leaves it.
PlayedGame RandomWalkGame(std::mt19937& random)
{
    PlayedGame game{Cols, Rows, std::vector<int>(Cols * Rows), {}};
    std::iota(game.Cells.begin(), game.Cells.end(), 1);
    game.Cells.back() = 0;
    std::string walk;
    char last = 0;
    while (int(walk.size()) < GameMoves)
        walk += last = RandomMove(game.Cells, last, random);
    for (auto letter = walk.rbegin(); letter != walk.rend(); ++letter)
        game.Moves += Undoing(*letter);
    return game;
}

// A dealt board and random moves from it, never solved: every position far from the goal, most
// moves slips, the hardest kind of game to review.
PlayedGame WanderingGame(std::mt19937& random)
{
    PlayedGame game{Cols, Rows, DealtCells(random), {}};
    std::vector<int> cells = game.Cells;
    char last = 0;
    while (int(game.Moves.size()) < GameMoves)
        game.Moves += last = RandomMove(cells, last, random);
    return game;
}

// The letter of the tile's slide that makes the blank's step.
char LetterOfBlankStep(Step step)
{
    if (step.Dx != 0)
        return step.Dx > 0 ? 'L' : 'R';
    return step.Dy > 0 ? 'U' : 'D';
}

// A shortest way, with detours of one to four random moves and their undoing inserted at random
// places, as a player who looks around before going on plays, until the game has its moves; the
// game then ends solved, unless the shortest way alone is longer.
PlayedGame PlayerLikeGame(const ShortestTables& tables, std::mt19937& random)
{
    PlayedGame game{Cols, Rows, DealtCells(random), {}};
    TileBoard board;
    MakeTileBoard(Cols, Rows, game.Cells, board);
    std::vector<Step> steps;
    FindShortestSolution(tables, board, steps, NeverCancel);
    std::vector<int> cells = game.Cells;
    int detourMoves = GameMoves - int(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int placesLeft = int(steps.size() - i);
        while (detourMoves >= 2 && random() % std::uint32_t(placesLeft) < std::uint32_t(detourMoves / 2)) {
            const int length = std::min(1 + int(random() % 4), detourMoves / 2);
            std::string out;
            for (char last = 0; int(out.size()) < length;)
                out += last = RandomMove(cells, last, random);
            std::string back;
            for (auto letter = out.rbegin(); letter != out.rend(); ++letter) {
                back += Undoing(*letter);
                Slide(cells, back.back());
            }
            game.Moves += out + back;
            detourMoves -= 2 * length;
        }
        game.Moves += LetterOfBlankStep(steps[i]);
        Slide(cells, game.Moves.back());
    }
    return game;
}

struct KindResult {
    std::vector<double> Ms;
    std::vector<double> CpuMs;
    int Slips = 0;
};

void Print(const char* kind, KindResult result)
{
    std::sort(result.Ms.begin(), result.Ms.end());
    std::sort(result.CpuMs.begin(), result.CpuMs.end());
    const std::size_t middle = result.Ms.size() / 2;
    std::printf("%-12s %zu games of %d moves, %.1f slips a game: median %.0f ms, worst %.0f ms, best %.0f ms; "
                "processor time median %.0f ms, worst %.0f ms\n",
        kind, result.Ms.size(), GameMoves, double(result.Slips) / double(result.Ms.size()), result.Ms[middle],
        result.Ms.back(), result.Ms.front(), result.CpuMs[middle], result.CpuMs.back());
}

KindResult ReviewAll(const std::vector<PlayedGame>& games, const ShortestTables& tables)
{
    KindResult result;
    for (const PlayedGame& game : games) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        const GameReview review = ReviewGame(game, tables, NeverCancel);
        result.Ms.push_back(MillisecondsSince(start));
        result.CpuMs.push_back(ThreadCpuMs() - cpuStart);
        if (review.Outcome != ReviewOutcome::Reviewed || review.ExtraMoves != 2 * int(review.Slips.size())) {
            std::fprintf(stderr, "tilvane-review-bench: a game was not reviewed as it should be\n");
            std::exit(1);
        }
        result.Slips += int(review.Slips.size());
    }
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    std::filesystem::path cache = "pattern-cache";
    int count = 20;
    bool wandering = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--cache" && i + 1 < argc)
            cache = argv[++i];
        else if (argument == "--wandering")
            wandering = true;
        else if (const int n = std::atoi(argv[i]); n > 0)
            count = n;
        else {
            std::fprintf(stderr, "usage: tilvane-review-bench [--cache FOLDER] [--wandering] [games per kind]\n");
            return 2;
        }
    }

    ShortestTables tables;
    const Clock::time_point loadStart = Clock::now();
    const TablesLoad load = LoadShortestTables(tables, Cols, Rows, cache, NeverCancel);
    if (!load.Ready) {
        std::fprintf(stderr, "tilvane-review-bench: the 4 x 4 tables could not be made\n");
        return 1;
    }
    std::printf("tables: %.0f ms (%d read from %s, %d built)\n", MillisecondsSince(loadStart), load.FromCache,
        cache.c_str(), load.Built);

    std::mt19937 random(2024);
    std::mt19937 wanderingRandom(4048);
    std::vector<PlayedGame> walks;
    std::vector<PlayedGame> players;
    std::vector<PlayedGame> wanderings;
    for (int n = 0; n < count; ++n) {
        walks.push_back(RandomWalkGame(random));
        players.push_back(PlayerLikeGame(tables, random));
        // From a generator of their own, so that the other kinds are the same games with or without them.
        if (wandering)
            wanderings.push_back(WanderingGame(wanderingRandom));
    }
    Print("random walk", ReviewAll(walks, tables));
    Print("player-like", ReviewAll(players, tables));
    if (wandering)
        Print("wandering", ReviewAll(wanderings, tables));
    return 0;
}
