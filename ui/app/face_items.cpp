// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/face_items.h"

#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/looks/tile_faces.h"
#include "ui/play/game_events.h"

TileFaces* MakeTileFaces(BoardLook& look, const BoardView& board, GameEvents& events, GameActions& actions)
{
    auto* faces = new TileFaces(look, board.ControlsToStyle());
    QObject::connect(&events, &GameEvents::LaidOut, faces, &TileFaces::LayOutFor);
    QObject::connect(&actions, &GameActions::ColouringChosen, faces, &TileFaces::SetColouring);
    return faces;
}
