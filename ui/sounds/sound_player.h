// SPDX-License-Identifier: GPL-3.0-or-later
// SoundPlayer, the game's sounds as the program sees them: made by the tilvane-sounds module, which
// alone links Qt Multimedia, so that a start plays nothing and loads none of it.
#pragma once

// Each call returns at once: the sound plays on, and a sound asked for again while it plays
// starts again from its beginning.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // A slide began: one tile's, or a whole line's together.
    virtual void PlaySlide() = 0;
    // The board is solved.
    virtual void PlaySolved() = 0;
};

// The one symbol the module exports. It returns none when there is no sound device to play on;
// the caller owns what it returns.
extern "C" {
using MakeSoundPlayerFunction = SoundPlayer* (*)();
}
inline constexpr const char* MakeSoundPlayerSymbol = "tilvane_make_sound_player";
