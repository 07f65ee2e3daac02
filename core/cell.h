// SPDX-License-Identifier: GPL-3.0-or-later
// Board cells and the steps between them.
#pragma once

#include <cstdint>

// A board cell, column first; both count from 1, rows grow downwards.
struct Cell {
    std::int16_t Col = 0;
    std::int16_t Row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A cell step: one of (-1, 0), (1, 0), (0, -1), (0, 1).
struct Step {
    std::int16_t Dx = 0;
    std::int16_t Dy = 0;
    friend bool operator==(const Step&, const Step&) = default;
};

inline Cell operator+(Cell cell, Step step)
{
    return {std::int16_t(cell.Col + step.Dx), std::int16_t(cell.Row + step.Dy)};
}
