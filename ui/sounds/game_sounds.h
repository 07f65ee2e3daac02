// SPDX-License-Identifier: GPL-3.0-or-later
// GameSounds, what the game sounds like: a soft sound as a slide begins and a short chord when the
// board is solved, played through the sounds' module once it has been loaded, after the start.
#pragma once

#include <QObject>

#include <memory>
#include <thread>

class GameEvents;
class SoundPlayer;
struct ModuleSymbol;

class GameSounds : public QObject {
    Q_OBJECT

public:
    // Listens to the game's moves and to its solve.
    GameSounds(GameEvents& events, QObject* parent);
    ~GameSounds() override;

    // On or off, as View > Sound is checked; on until told otherwise.
    void SetOn(bool on);
    bool IsOn() const { return On; }

    // --mute: this run starts without sound, and shows it so, but the choice remembered for the
    // next runs stays as it was. Asked before the settings are bound to the window.
    void MuteThisRun() { Muted = true; }
    bool MutedThisRun() const { return Muted; }

    // From now on the sounds' module is loaded as soon as Sound is on: at once if it is. Loading it
    // takes a moment, so it is done once, at a quiet time, never on a move, and mostly on a thread
    // of its own. Until it is loaded, and in a window never told (as in most tests), the game is
    // silent.
    void LoadModuleWhenOn();
    // Plays through `player` from now on, instead of the module's: a test's.
    void PlayThrough(std::unique_ptr<SoundPlayer> player);

signals:
    // The module's loading has ended: audible when it found a sound device to play on.
    void ModuleLoaded(bool audible);

private:
    void OnTileMoved();
    void OnSolved();
    void LoadModule();
    void OnModuleFound(const ModuleSymbol& module);

    std::unique_ptr<SoundPlayer> Player;
    bool On = true;
    bool Muted = false;
    bool ModuleWanted = false;
    bool ModuleTried = false;
    // Set by the first move of a turn of the event loop, cleared as the loop wakes for the next:
    // the tiles of a line slide together, in one turn, and are heard as one slide.
    bool SlideHeard = false;
    // Maps the module, then hands it to the window's thread.
    std::thread Loading;
};
