// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/player_input.h"

#include "core/board.h"
#include "core/tile_line.h"
#include "ui/play/game_play.h"

PlayerInput::PlayerInput(GamePlay& play, const MoveControls& controls, QObject* parent)
    : QObject(parent), Play(play), Controls(controls)
{}

// One step is the line's first tile: the clicked tile itself moves only when it is the blank's
// neighbour.
void PlayerInput::ClickTile(int tile)
{
    const Game& g = Play.Record();
    const TileLine line = LineFromBlank(g, FindTile(g, Label::OfNumber(tile)));
    if (line.Count > 0)
        Play.PlayLine(line.Way, Controls.WholeLines ? line.Count : 1);
}

void PlayerInput::HoverTile(int tile)
{
    if (Controls.HoverMoves)
        ClickTile(tile);
}

// The blank moves one way when the tile beside it slides the other.
void PlayerInput::PressArrow(SlideWay way)
{
    Play.PlayMove(Controls.ArrowsMoveBlank ? OppositeWay(way) : way);
}
