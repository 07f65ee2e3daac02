// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn for tilvane-draw-art in every size the desktop's icon theme asks for.
#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

// The icon theme's sizes in pixels, as the build lists them.
inline constexpr std::array IconSizes{TILVANE_ICON_SIZES};

QImage DrawIcon(int size);

// The same design as a scalable picture, on the grid of the 256-pixel icon.
QByteArray IconSvg();
