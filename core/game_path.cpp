#include "game_path.h"

namespace {

constexpr std::string_view Extension = ".puz";

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string_view FileNamePart(std::string_view path)
{
    const auto separator = path.rfind(PathSeparator);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Only the file name is searched for "." and ".puz": a "." in a folder name (/home/ann.lee/) must
// not cut the path there and send the game into another folder.
std::string ApplyExtensionRule(std::string_view path)
{
    const std::string_view name = FileNamePart(path);
    if (name.find(Extension) != std::string_view::npos)
        return std::string(path);
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        const std::size_t nameStart = path.size() - name.size();
        return std::string(path.substr(0, nameStart + dot + 1)) + "puz";
    }
    return std::string(TrimSpaces(path)) + std::string(Extension);
}

bool NameLengthAccepted(std::string_view path)
{
    // Paths come as UTF-8; a character is any byte that does not continue a multi-byte sequence.
    int characters = 0;
    for (const char c : FileNamePart(path))
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    return characters < NameLengthLimit;
}
