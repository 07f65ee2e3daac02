// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/tile_colours.h"

#include "solver/solve_order.h"
#include "ui/looks/modern_style.h"

#include <array>

namespace {

// Hues in degrees, each far from the one before, so that neighbouring groups never look alike.
constexpr std::array<int, TileHueCount> Hues{205, 35, 130, 285, 55, 345, 170, 15};

QColor Tint(int group, double saturation, double lightness)
{
    return QColor::fromHslF(Hues[std::size_t(group % TileHueCount)] / 360.0, saturation, lightness);
}

} // namespace

int ColourGroup(TileColouring colouring, Cell home, int cols, int rows)
{
    switch (colouring) {
    case TileColouring::ByRow:
        return home.Row - 1;
    case TileColouring::Fringe:
        return SolveGroupOf(home, cols, rows);
    case TileColouring::Plain:
        break;
    }
    return 0;
}

TileShade ClassicShade(int group)
{
    const QColor face = Tint(group, 0.85, 0.72);
    return {face, face, Qt::black};
}

// The light faces stay as pale as Modern's white ones shade to; the dark ones as deep as its dark
// ones, so that the light numbers keep their contrast on the brightest hue, yellow.
TileShade ModernShade(int group, const ModernColours& colours)
{
    if (colours.Background.lightness() < 128)
        return {Tint(group, 0.35, 0.30), Tint(group, 0.35, 0.25), colours.Number};
    return {Tint(group, 0.75, 0.90), Tint(group, 0.60, 0.83), colours.Number};
}
