// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sounds/game_sounds.h"

#include "ui/play/game_events.h"
#include "ui/sounds/sounds_module.h"

#include <QAbstractEventDispatcher>

#include <cstdio>
#include <utility>

GameSounds::GameSounds(GameEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &GameEvents::Moved, this, &GameSounds::OnTileMoved);
    connect(&events, &GameEvents::Solved, this, &GameSounds::OnSolved);
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::awake, this,
        [this] { SlideHeard = false; });
}

// A module still being mapped as the window goes is waited for: it takes a fraction of a second.
GameSounds::~GameSounds()
{
    if (Loading.joinable())
        Loading.join();
}

void GameSounds::SetOn(bool on)
{
    On = on;
    if (On && ModuleWanted)
        LoadModule();
}

void GameSounds::LoadModuleWhenOn()
{
    ModuleWanted = true;
    if (On)
        LoadModule();
}

void GameSounds::PlayThrough(std::unique_ptr<SoundPlayer> player)
{
    Player = std::move(player);
    ModuleTried = true;
}

// Every move, undo and redo comes here, by hand or by auto-play; the sound is started and left to
// play, so that nothing waits on it.
void GameSounds::OnTileMoved()
{
    if (std::exchange(SlideHeard, true) || !On || !Player)
        return;
    Player->PlaySlide();
}

void GameSounds::OnSolved()
{
    if (On && Player)
        Player->PlaySolved();
}

// Once only, found or not. The player itself is made on this thread, as Qt Multimedia wants, but
// mapping the module and what it links takes the longest, and is done on the loading thread.
void GameSounds::LoadModule()
{
    if (std::exchange(ModuleTried, true))
        return;
    Loading = std::thread([this] {
        const ModuleSymbol module = FindSoundsModule();
        QMetaObject::invokeMethod(this, [this, module] { OnModuleFound(module); });
    });
}

// A game installed without its sounds plays silently without a word; on a machine without a sound
// device, Qt says so itself, in a line. Only a module that is there and cannot be loaded is ours
// to report.
void GameSounds::OnModuleFound(const ModuleSymbol& module)
{
    if (!module.Error.isEmpty())
        std::fprintf(stderr, "tilvane: the sounds cannot be played: %s\n", qPrintable(module.Error));
    Player = MakeSoundPlayer(module);
    emit ModuleLoaded(Player != nullptr);
}
