// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/code_deal.h"

#include "core/board.h"
#include "core/deal.h"
#include "ui/play/game_play.h"

void DealFromCode(GamePlay& play, const DealCode& code)
{
    // Returning here leaves the record, its size and its board untouched.
    if (!play.Allowed().GameItems)
        return;
    Game& g = play.Record();
    // The code's size goes into the record before the layout and board are made from it.
    g.NumCols = std::int16_t(code.Cols);
    g.NumRows = std::int16_t(code.Rows);
    SetupLayout(g);
    NewBoard(g, code.Seed);
    play.ShowBoard();
}
