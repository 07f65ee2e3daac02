// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sounds, slide.wav and solved.wav, into the folder given, for the build to put
// into the sounds' module.
//   tilvane-make-sounds FOLDER
#include "ui/sounds/sound_synthesis.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file)
        std::fprintf(stderr, "tilvane-make-sounds: cannot write %s\n", path.c_str());
    return bool(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tilvane-make-sounds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = Write(folder + "/slide.wav", WavFile(SlideSamples()))
                         && Write(folder + "/solved.wav", WavFile(SolvedSamples()));
    return written ? 0 : 1;
}
