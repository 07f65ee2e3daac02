// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds through Qt Multimedia, built as the tilvane-sounds module: the only code that
// links it. The sounds themselves are the build's own, synthesised into this module's resources.
#include "ui/sounds/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer()
    {
        // Read and made ready by Qt on a thread of its own; a sound asked for before then plays
        // once it is ready.
        Slide.setSource(QUrl(QStringLiteral("qrc:/tilvane/sounds/slide.wav")));
        Solved.setSource(QUrl(QStringLiteral("qrc:/tilvane/sounds/solved.wav")));
    }

    void PlaySlide() override { PlayFromTheStart(Slide); }
    void PlaySolved() override { PlayFromTheStart(Solved); }

private:
    // A slide that comes while the last one's sound still plays cuts it short: the sounds follow
    // the tiles, as fast as auto-play goes.
    static void PlayFromTheStart(QSoundEffect& sound)
    {
        if (sound.isPlaying())
            sound.stop();
        sound.play();
    }

    QSoundEffect Slide;
    QSoundEffect Solved;
};

} // namespace

// Qt itself says on the terminal, in one line, why it found no device (no sound server, say); a
// sound effect made without one would say so again, for each sound.
extern "C" Q_DECL_EXPORT SoundPlayer* tilvane_make_sound_player()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return new QtSoundPlayer;
}
