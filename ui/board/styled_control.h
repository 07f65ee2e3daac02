// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a look draws, each with what it is to the look: each part that owns controls
// hands its own over, so that the look reads no other part's widgets.
#pragma once

#include <vector>

class QWidget;

enum class ControlPart { Ground, Tile, Button, Caption, Field, Notice };

struct StyledControl {
    QWidget* Control;
    ControlPart Part;
};

using StyledControls = std::vector<StyledControl>;
