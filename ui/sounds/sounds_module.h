// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the tilvane-sounds module, which holds the game's sounds and all of Qt Multimedia, once
// the sounds are first wanted: from the program's own folder in the build tree, else from the
// folder it was installed in.
#pragma once

#include "ui/app/modules.h"
#include "ui/sounds/sound_player.h"

#include <memory>

// Maps the module and all it links, and finds its one symbol: most of the time that loading the
// sounds takes, tens of milliseconds, so it is done on a thread of its own. The module stays loaded
// for the rest of the process. Called once.
ModuleSymbol FindSoundsModule();

// The player the module makes, on the window's thread, where Qt Multimedia's objects are to live;
// none when the module was not found or could not be loaded, or finds no sound device.
std::unique_ptr<SoundPlayer> MakeSoundPlayer(const ModuleSymbol& module);
