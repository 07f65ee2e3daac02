// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the shortest solver's tests: private cache folders, boards from text, and plans replayed
// on a game as the window would follow them.
#pragma once

#include "core/board.h"
#include "solver/exact/shortest_search.h"
#include "solver/exact/tile_board.h"
#include "solver/plan/planned_move.h"
#include "tests/support/board_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// A new empty folder under the system's temporary folder, removed with its contents at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        static int count = 0;
        Path = std::filesystem::temp_directory_path()
               / ("tilvane-shortest-test-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(Path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path Path;
};

// The folder that the test binaries share for the slow 4 x 4 tables, so that they are built once.
inline std::filesystem::path SharedCacheFolder()
{
    return TILVANE_TEST_CACHE;
}

inline const std::atomic<bool> NeverCancel{false};

// The board written as text, read as the window would read it from the game record.
inline TileBoard TilesFromText(int cols, int rows, std::string_view text)
{
    RecordingView view;
    Game g{view};
    SetBoard(g, cols, rows, text);
    TileBoard board;
    EXPECT_TRUE(ReadTileBoard(g, board)) << text;
    return board;
}

// The tile numbers in the board-text notation, 0 for the blank; any board with Cols, Rows and Tiles.
template <class Board>
std::string TileText(const Board& board)
{
    std::string text;
    for (int cell = 0; cell < board.Cols * board.Rows; ++cell) {
        if (cell > 0)
            text += cell % board.Cols == 0 ? " / " : " ";
        text += std::to_string(board.Tiles[std::size_t(cell)]);
    }
    return text;
}

// A game showing the board with no moves made, as the window shows a board just dealt.
struct ShownGame {
    explicit ShownGame(const TileBoard& board)
    {
        SetBoard(g, board.Cols, board.Rows, TileText(board));
        view.PlaceTiles(g);
        g.MoveCount = 0;
    }
    RecordingView view;
    Game g{view};
};

struct Replay {
    bool StayedOnBoard = true;
    bool Solved = false;
    int MoveCount = 0;
    int Repeats = 0; // positions passed more than once
};

// Follows the plan on the game, one MakePlannedMove per step, as auto-play would, and counts the
// positions it passes more than once.
inline Replay ReplayOnGame(Game& g, const std::vector<Step>& blankSteps)
{
    Replay replay;
    std::set<std::string> passed{BoardText(g)};
    for (const Step step : blankSteps) {
        const Cell target = Cell{g.BlankCol, g.BlankRow} + step;
        if (target.Col < 1 || target.Col > g.NumCols || target.Row < 1 || target.Row > g.NumRows) {
            replay.StayedOnBoard = false;
            break;
        }
        MakePlannedMove(g, step);
        replay.Repeats += passed.insert(BoardText(g)).second ? 0 : 1;
    }
    CheckSolved(g);
    replay.Solved = g.Solved;
    replay.MoveCount = g.MoveCount;
    return replay;
}

// The plan followed on a game showing the board.
inline Replay ReplayPlan(const TileBoard& board, const std::vector<Step>& blankSteps)
{
    ShownGame shown(board);
    return ReplayOnGame(shown.g, blankSteps);
}

// The board that `slides` random moves of the blank make from the goal, never undoing the last one.
inline TileBoard RandomWalk(int cols, int rows, int slides, std::mt19937& random)
{
    TileBoard board{cols, rows, {}};
    const int cells = cols * rows;
    for (int cell = 0; cell + 1 < cells; ++cell)
        board.Tiles[std::size_t(cell)] = std::uint8_t(cell + 1);
    int blank = cells - 1;
    int lastStep = -1;
    constexpr int dx[] = {-1, 1, 0, 0};
    constexpr int dy[] = {0, 0, -1, 1};
    for (int done = 0; done < slides;) {
        const int step = int(random() % 4);
        const int col = blank % cols + dx[step];
        const int row = blank / cols + dy[step];
        if (col < 0 || col >= cols || row < 0 || row >= rows || (lastStep >= 0 && step == (lastStep ^ 1)))
            continue;
        const int target = row * cols + col;
        std::swap(board.Tiles[std::size_t(blank)], board.Tiles[std::size_t(target)]);
        blank = target;
        lastStep = step;
        ++done;
    }
    return board;
}
