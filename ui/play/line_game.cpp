// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/line_game.h"

#include "ui/play/game_play.h"

void OpenGameLine(GamePlay& play, const GameLine& line)
{
    if (!play.Allowed().GameItems)
        return;
    LoadGameLine(play.Record(), line);
    play.ShowOpenedBoard();
}
