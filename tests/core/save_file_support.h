// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the saved-game tests: a scratch folder, raw file bytes, and "the game was kept".
#pragma once

#include "core/game.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        do
            Path = base / ("tilvane-save-" + std::to_string(seed()));
        while (!std::filesystem::create_directory(Path));
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
            ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (Path / name).string(); }

    // The names in the folder, sorted, to show that no temporary file was left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path Path;
};

inline void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every field a read may change, over the whole 11 x 11 grids. FileFailed is left out: a refusal sets it.
inline bool SameGame(const Game& a, const Game& b)
{
    return a.NumCols == b.NumCols && a.NumRows == b.NumRows && a.Board == b.Board && a.Goal == b.Goal
           && a.Locked == b.Locked && a.BlankCol == b.BlankCol && a.BlankRow == b.BlankRow && a.MoveCount == b.MoveCount
           && a.ManualMode == b.ManualMode && a.Solved == b.Solved && a.Moved == b.Moved && a.GamePath == b.GamePath
           && a.Assisted == b.Assisted && a.Clock.Started == b.Clock.Started && a.Clock.CarriedMs == b.Clock.CarriedMs;
}

// SetupLayout is the only way a read touches the window: a board laid out is its mark.
inline bool ViewUntouched(const RecordingView& view)
{
    return view.Layouts == 0;
}
