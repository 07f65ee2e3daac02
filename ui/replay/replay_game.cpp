// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/replay_game.h"

#include "core/game_line.h"
#include "ui/records/finished_game.h"

ReplayGame ReplayGameOf(const GameLine& line)
{
    ReplayGame game{line.Cols, line.Rows, {}, line.Moves, line.TimesMs};
    game.Cells.assign(line.Cells.begin(), line.Cells.begin() + line.Cols * line.Rows);
    return game;
}

ReplayGame ReplayGameOf(const Game& g)
{
    return ReplayGameOf(GameLineOf(g));
}

// The database writes each move as the letter of the way its tile slid, as the line does; a game
// whose moves were damaged in the file replays up to the first that is no move.
ReplayGame ReplayGameOf(const FinishedGame& game)
{
    ReplayGame replay{game.Cols, game.Rows, {}, {}, game.MoveTimesMs};
    replay.Cells.assign(game.StartCells.begin(), game.StartCells.end());
    SlideWay way{};
    for (const char letter : game.Moves) {
        if (!WayOfLetter(static_cast<unsigned char>(letter), way))
            break;
        replay.Moves.push_back(way);
    }
    if (replay.TimesMs.size() != replay.Moves.size())
        replay.TimesMs.clear();
    return replay;
}
