// SPDX-License-Identifier: GPL-3.0-or-later
// PlayerInput: what a click on a tile, the pointer entering one and an arrow key ask of the game,
// by the controls the player chose in Move > Controls. The moves themselves are GamePlay's.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/history.h"
#include "ui/play/move_controls.h"

class GamePlay;

class PlayerInput : public QObject {
    Q_OBJECT

public:
    // `controls` are the player's as they stand, read at each click, pointer move and key.
    PlayerInput(GamePlay& play, const MoveControls& controls, QObject* parent);

    // A tile in the blank's row or column: the blank takes one step towards it, or with whole
    // lines every tile up to it slides. A tile elsewhere does nothing.
    void ClickTile(int tile);
    // The pointer has entered a tile: a click on it, with hovering chosen.
    void HoverTile(int tile);
    // An arrow key names the way the tile slides, or with the blank's arrows the way the blank goes.
    void PressArrow(SlideWay way);

private:
    GamePlay& Play;
    const MoveControls& Controls;
};
