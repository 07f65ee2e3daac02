// SPDX-License-Identifier: GPL-3.0-or-later
// ReplayGame, what the Replay window plays: a start board and its moves, from wherever the game
// comes, a saved file, a line of text, the game just won or one kept in the games database.
#pragma once

#include "core/history.h"

#include <cstdint>
#include <vector>

struct FinishedGame;
struct Game;
struct GameLine;

struct ReplayGame {
    int Cols = 0;
    int Rows = 0;
    std::vector<int> Cells; // the start board in row order, 0 for the blank
    std::vector<SlideWay> Moves;
    std::vector<std::uint32_t> TimesMs; // one per move on the game's clock, or empty when unknown
};

ReplayGame ReplayGameOf(const GameLine& line);
// The moves undo could take back, from the oldest the history holds.
ReplayGame ReplayGameOf(const Game& g);
ReplayGame ReplayGameOf(const FinishedGame& game);

// How a Replay window opens: at the start, or with the review already on its way.
enum class ReplayOpening { Watch, Review };
