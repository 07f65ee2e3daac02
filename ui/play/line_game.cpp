// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/line_game.h"

#include "ui/play/code_deal.h"
#include "ui/play/game_play.h"

// A deal code with no moves is a deal like any other, to be played for the records; a line with
// moves, or a board written out, is a game brought in from elsewhere, as a file is.
void OpenGameLine(GamePlay& play, const GameLine& line)
{
    if (!play.Allowed().GameItems)
        return;
    if (line.HasDealCode && line.Moves.empty()) {
        DealFromCode(play, line.Code);
        return;
    }
    LoadGameLine(play.Record(), line);
    play.ShowOpenedBoard();
}
