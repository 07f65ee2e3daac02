// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/pattern_file.h"

#include "core/regular_file.h"
#include "core/temporary_file.h"

#include "solver/exact/large_pages.h"
#include "solver/exact/pattern_packing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The header: magic, version, columns, rows, tile count, the tiles, the entry count and a checksum of
// the packed entries that follow, every number little-endian.
constexpr std::array<char, 8> Magic{'T', 'I', 'L', 'V', 'P', 'A', 'T', '\n'};
constexpr std::size_t HeaderSize = 8 + 4 + 4 + MaxPatternTiles + 1 + 8 + 8;
using Header = std::array<unsigned char, HeaderSize>;

// Reads happen in slices, so that a cancel is seen between them.
constexpr std::size_t SliceSize = 1 << 20;

void PutNumber(Header& header, std::size_t& at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        header[at++] = static_cast<unsigned char>(value >> (8 * i));
}

// FNV-1a taken eight bytes at a time, the last few padded with zeros: each step is a one-to-one
// map of the hash, so a flipped or zeroed byte anywhere changes it, and eight bytes a step keep a
// read of megabytes within a millisecond or so. Taken a slice at a time, carrying the hash from one
// slice to the next; every slice but the last holds a whole number of steps.
constexpr std::uint64_t ChecksumStart = 0xcbf29ce484222325u;

std::uint64_t Checksum(std::span<const std::uint8_t> bytes, std::uint64_t hash = ChecksumStart)
{
    std::size_t at = 0;
    // Whole words are loaded as they stand where the byte order allows it.
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + 8 <= bytes.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, 8);
            hash = (hash ^ word) * 0x100000001b3u;
        }
    }
    for (; at < bytes.size(); at += 8) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < 8 && at + i < bytes.size(); ++i)
            word |= std::uint64_t(bytes[at + i]) << (8 * i);
        hash = (hash ^ word) * 0x100000001b3u;
    }
    return hash;
}

Header MakeHeader(int cols, int rows, std::span<const std::uint8_t> tiles, std::uint64_t entries,
    std::uint64_t checksum)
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

// The descriptor as a stream; closed when no stream can be made of it.
File StreamOf(OwnedDescriptor descriptor, const char* mode)
{
    if (descriptor.Get() < 0)
        return File{};
    File file{fdopen(descriptor.Get(), mode)};
    if (file)
        descriptor.Release();
    return file;
}

} // namespace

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

std::filesystem::path PatternFilePath(const std::filesystem::path& folder, int cols, int rows,
    std::span<const std::uint8_t> tiles)
{
    std::string name = "pattern-";
    name += std::to_string(cols);
    name += 'x';
    name += std::to_string(rows);
    for (const std::uint8_t tile : tiles) {
        name += '-';
        name += std::to_string(tile);
    }
    name += ".table";
    return folder / name;
}

bool ReadPatternTable(PatternTable& table, const std::filesystem::path& path, int cols, int rows,
    std::span<const std::uint8_t> tiles, const std::atomic<bool>& cancel, bool shareOut)
{
    // A pipe or a device in the table's place is no table, and must not keep the reader waiting.
    RegularFileOpening opening = OpenRegularFile(path.string());
    if (opening.Failure != FileFailure::None)
        return false;
    const File file = StreamOf(std::move(opening.File), "rb");
    if (!file)
        return false;
    Header header{};
    if (std::fread(header.data(), 1, header.size(), file.get()) != header.size())
        return false;
    const std::uint64_t entries = PatternEntries(cols * rows, int(tiles.size()));
    const std::uint64_t packedSize = PackedSize(entries);
    std::uint64_t storedChecksum = 0;
    for (int i = 0; i < 8; ++i)
        storedChecksum |= std::uint64_t(header[HeaderSize - 8 + std::size_t(i)]) << (8 * i);
    if (header != MakeHeader(cols, rows, tiles, entries, storedChecksum))
        return false;

    // In large pages, as the table is: each small page the system hands out costs a fault.
    std::vector<std::uint8_t> packed;
    ReserveLargePages(packed, packedSize);
    packed.resize(packedSize);
    std::uint64_t checksum = ChecksumStart;
    for (std::size_t at = 0; at < packedSize; at += SliceSize) {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        const std::size_t slice = std::min<std::size_t>(SliceSize, packedSize - at);
        if (std::fread(packed.data() + at, 1, slice, file.get()) != slice)
            return false;
        checksum = Checksum(std::span(packed.data() + at, slice), checksum);
    }
    if (std::fgetc(file.get()) != EOF || std::ferror(file.get()) || checksum != storedChecksum)
        return false;
    table.Cols = cols;
    table.Rows = rows;
    table.Tiles.assign(tiles.begin(), tiles.end());
    UnpackPatternMoves(table, packed, shareOut);
    return true;
}

bool WritePatternTable(const PatternTable& table, const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    std::vector<std::uint8_t> packed;
    if (!PackPatternMoves(table, packed))
        return false;
    // What a run killed while writing this table left behind goes first.
    RemoveStaleTemporaries(path.string());
    TemporaryFile made = CreateTemporaryBeside(path.string());
    const std::filesystem::path temporary = made.Path;
    File file = StreamOf(std::move(made.File), "wb");
    if (!file) {
        if (!temporary.empty())
            std::filesystem::remove(temporary, error);
        return false;
    }
    const Header header = MakeHeader(table.Cols, table.Rows, table.Tiles, table.Moves.size(), Checksum(packed));
    bool written = std::fwrite(header.data(), 1, header.size(), file.get()) == header.size()
                   && std::fwrite(packed.data(), 1, packed.size(), file.get()) == packed.size();
    written = std::fclose(file.release()) == 0 && written;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

int RemoveStalePatternTemporaries(const std::filesystem::path& folder)
{
    return folder.empty() ? 0 : RemoveStaleTemporariesIn(folder.string(), ".table");
}
