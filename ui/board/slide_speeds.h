// SPDX-License-Identifier: GPL-3.0-or-later
// The speeds a slide can have: the Speed menu's items, each with the step in twips it moves a tile
// by, and the one a player has until choosing.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>

struct SlideSpeed {
    const char* MenuText; // with its access key, the digit that ends the caption
    std::int16_t Step;
};

// "X 4" is 18, not 16: every step divides the 360-twip cell, so a slide ends on the cell.
inline constexpr std::array<SlideSpeed, 4> SlideSpeeds{{
    //: Speed menu: half the normal speed. "X" reads "times"; the access key is the last digit.
    {QT_TRANSLATE_NOOP("GameActions", "X 0.&5"), 1},
    {QT_TRANSLATE_NOOP("GameActions", "X &1"), 2},
    {QT_TRANSLATE_NOOP("GameActions", "X &2"), 4},
    {QT_TRANSLATE_NOOP("GameActions", "X &4"), 18},
}};

inline constexpr std::int16_t DefaultSlideStep = 4;

constexpr bool IsSlideStep(int step)
{
    return std::any_of(SlideSpeeds.begin(), SlideSpeeds.end(), [step](const SlideSpeed& s) { return s.Step == step; });
}
