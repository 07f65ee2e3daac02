// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices in Move > Controls: how a click, the pointer and the arrow keys move tiles.
#pragma once

#include <cstdint>

// All off is how the game has always played: a click moves the blank one step towards the tile,
// and an arrow names the way the tile slides.
struct MoveControls {
    bool WholeLines = false;      // a click slides every tile between the blank and the tile clicked
    bool HoverMoves = false;      // the pointer entering a tile moves as a click on it would
    bool ArrowsMoveBlank = false; // an arrow names the way the blank moves, against the tile's

    bool operator==(const MoveControls&) const = default;
};

// The choices as the games database keeps them, one bit each: 0 is all off, as every game kept
// before there were choices was played.
constexpr std::uint8_t WholeLinesBit = 1;
constexpr std::uint8_t HoverMovesBit = 2;
constexpr std::uint8_t ArrowsMoveBlankBit = 4;

constexpr std::uint8_t ControlBits(const MoveControls& controls)
{
    return std::uint8_t((controls.WholeLines ? WholeLinesBit : 0) | (controls.HoverMoves ? HoverMovesBit : 0)
                        | (controls.ArrowsMoveBlank ? ArrowsMoveBlankBit : 0));
}

constexpr MoveControls ControlsOfBits(std::uint8_t bits)
{
    return {(bits & WholeLinesBit) != 0, (bits & HoverMovesBit) != 0, (bits & ArrowsMoveBlankBit) != 0};
}
