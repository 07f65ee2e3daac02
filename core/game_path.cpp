// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_path.h"

namespace {

constexpr std::string_view Extension = ".puz";

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool EndsWithExtension(std::string_view name)
{
    if (name.size() < Extension.size())
        return false;
    const std::string_view end = name.substr(name.size() - Extension.size());
    for (std::size_t i = 0; i < Extension.size(); ++i)
        if (LowerAscii(end[i]) != Extension[i])
            return false;
    return true;
}

} // namespace

std::string_view FileNamePart(std::string_view path)
{
    const auto separator = path.rfind(PathSeparator);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// The player's name is kept whole, even "game.txt": cutting at a "." could turn "my.game.v2"
// into "my.puz", another game's name, and the overwrite question would then be about a file the
// player never meant. ".PUZ" counts as the extension, so "SAVE1.PUZ" is not saved as "SAVE1.PUZ.puz".
std::string ApplyExtensionRule(std::string_view path)
{
    std::string gamePath(path);
    if (!EndsWithExtension(FileNamePart(path)))
        gamePath += Extension;
    return gamePath;
}
