// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a look draws, each with what it is to the look: each part that owns controls
// hands its own over, so that the look reads no other part's widgets.
#pragma once

#include <vector>

class QWidget;

// A Readout is a label drawn as a field: a value whose changes a screen reader is not told of.
enum class ControlPart { Ground, Tile, Button, Caption, Field, Readout, Notice };

struct StyledControl {
    QWidget* Control;
    ControlPart Part;
};

using StyledControls = std::vector<StyledControl>;
