// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sounds/sounds_module.h"

#include <QLibrary>

ModuleSymbol FindSoundsModule()
{
    // Never unloaded: the player it makes, and Qt Multimedia's threads, live on in the process.
    static QLibrary module;
    return ResolveModuleSymbol(module, QStringLiteral("tilvane-sounds.so"), MakeSoundPlayerSymbol);
}

std::unique_ptr<SoundPlayer> MakeSoundPlayer(const ModuleSymbol& module)
{
    const auto factory = reinterpret_cast<MakeSoundPlayerFunction>(module.Function);
    return std::unique_ptr<SoundPlayer>(factory == nullptr ? nullptr : factory());
}
