// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The header: magic, version, columns, rows, tile count, the tiles, the entry count and a checksum of
// the entries, every number little-endian.
constexpr std::array<char, 8> Magic{'T', 'I', 'L', 'V', 'P', 'A', 'T', '\n'};
// The header is 40 bytes with MaxPatternTiles at 7: 8 of magic, 4 of version, 1 each for columns
// and rows, 2 for the tile count, 8 tile slots, then 8 for the entry count and 8 for the checksum.
constexpr std::size_t HeaderSize = 8 + 4 + 4 + MaxPatternTiles + 1 + 8 + 8;
using Header = std::array<unsigned char, HeaderSize>;

// Reads happen in slices, so that a cancel is seen between them.
constexpr std::size_t SliceSize = 1 << 20;

// Writes only the low `bytes` bytes of value, least significant first, and drops any higher ones;
// for example 0x0102 with bytes 2 gives 0x02 then 0x01.
void PutNumber(Header& header, std::size_t& at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        header[at++] = static_cast<unsigned char>(value >> (8 * i));
}

// FNV-1a over the entries: a flipped or zeroed byte anywhere changes it. Taken a slice at a time,
// carrying the hash from one slice to the next.
constexpr std::uint64_t ChecksumStart = 0xcbf29ce484222325u;

// Hashing slices one after another, passing each result on as `hash`, gives the same value as one
// pass over all the entries. This is how ReadPatternTable checks the table as it reads it.
std::uint64_t Checksum(std::span<const std::uint8_t> entries, std::uint64_t hash = ChecksumStart)
{
    for (const std::uint8_t entry : entries)
        hash = (hash ^ entry) * 0x100000001b3u;
    return hash;
}

// Tile slots past tiles.size() are zero. The same function builds the header for both writing and
// comparing, so both sides lay it out identically.
Header MakeHeader(int cols, int rows, std::span<const std::uint8_t> tiles, std::uint64_t entries, std::uint64_t checksum)
{
    Header header{};
    std::size_t at = 0;
    for (const char c : Magic)
        header[at++] = static_cast<unsigned char>(c);
    PutNumber(header, at, PatternFileVersion, 4);
    PutNumber(header, at, std::uint64_t(cols), 1);
    PutNumber(header, at, std::uint64_t(rows), 1);
    PutNumber(header, at, tiles.size(), 2);
    for (std::size_t i = 0; i < MaxPatternTiles + 1; ++i)
        header[at++] = i < tiles.size() ? tiles[i] : 0;
    PutNumber(header, at, entries, 8);
    PutNumber(header, at, checksum, 8);
    return header;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A name no other writer uses at the same time, in this process or another.
std::filesystem::path TemporaryPath(const std::filesystem::path& path)
{
    // The static atomic counter keeps concurrent calls in this process apart, and the pid keeps
    // processes apart. The clock count makes a name left over from an earlier run unlikely to be
    // reused.
    static std::atomic<unsigned> counter{0};
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    return path.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-"
        + std::to_string(clock);
}

} // namespace

// Returns an empty path when neither variable holds an absolute path, because relative values are
// ignored.
std::filesystem::path UserCacheFolder()
{
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && cacheHome[0] == '/')
        return std::filesystem::path(cacheHome) / "tilvane";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".cache" / "tilvane";
    return {};
}

// The name carries the board size and the tiles in order; cols 4, rows 4 and tiles {1, 2, 3} give
// "pattern-4x4-1-2-3.table".
std::filesystem::path PatternFilePath(const std::filesystem::path& folder, int cols, int rows,
                                      std::span<const std::uint8_t> tiles)
{
    std::string name = "pattern-" + std::to_string(cols) + "x" + std::to_string(rows);
    for (const std::uint8_t tile : tiles)
        name += "-" + std::to_string(tile);
    return folder / (name + ".table");
}

// Cols, Rows and Tiles are set only on success. A false return can leave Moves resized and partly
// overwritten.
bool ReadPatternTable(PatternTable& table, const std::filesystem::path& path, int cols, int rows,
                      std::span<const std::uint8_t> tiles, const std::atomic<bool>& cancel)
{
    const File file{std::fopen(path.c_str(), "rb")};
    if (!file)
        return false;
    Header header{};
    if (std::fread(header.data(), 1, header.size(), file.get()) != header.size())
        return false;
    const std::uint64_t entries = PatternEntries(cols * rows, int(tiles.size()));
    std::uint64_t storedChecksum = 0;
    // The checksum is the last 8 header bytes, read little-endian as PutNumber wrote them.
    for (int i = 0; i < 8; ++i)
        storedChecksum |= std::uint64_t(header[HeaderSize - 8 + std::size_t(i)]) << (8 * i);
    // Rebuilding the expected header from the caller's arguments, with the stored checksum copied
    // in, rejects any file whose magic, version, size, tiles or entry count differ.
    if (header != MakeHeader(cols, rows, tiles, entries, storedChecksum))
        return false;

    table.Moves.resize(entries);
    std::uint64_t checksum = ChecksumStart;
    for (std::size_t at = 0; at < entries; at += SliceSize) {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        const std::size_t slice = std::min<std::size_t>(SliceSize, entries - at);
        if (std::fread(table.Moves.data() + at, 1, slice, file.get()) != slice)
            return false;
        checksum = Checksum(std::span(table.Moves.data() + at, slice), checksum);
    }
    // Reading one more byte must reach end of file, so a file longer than expected is refused, and
    // ferror catches a read that failed rather than ended.
    if (std::fgetc(file.get()) != EOF || std::ferror(file.get()) || checksum != storedChecksum)
        return false;
    table.Cols = cols;
    table.Rows = rows;
    table.Tiles.assign(tiles.begin(), tiles.end());
    return true;
}

bool WritePatternTable(const PatternTable& table, const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    const std::filesystem::path temporary = TemporaryPath(path);
    // The "x" mode makes fopen fail if the file already exists. Writing goes to the temporary file
    // and is then renamed onto path, so the real path only ever receives a fully written file.
    File file{std::fopen(temporary.c_str(), "wbx")};
    if (!file)
        return false;
    const Header header = MakeHeader(table.Cols, table.Rows, table.Tiles, table.Moves.size(), Checksum(table.Moves));
    bool written = std::fwrite(header.data(), 1, header.size(), file.get()) == header.size()
        && std::fwrite(table.Moves.data(), 1, table.Moves.size(), file.get()) == table.Moves.size();
    // fclose flushes buffered data, so its result counts toward success. release() stops
    // FileCloser from closing the file a second time.
    written = std::fclose(file.release()) == 0 && written;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
