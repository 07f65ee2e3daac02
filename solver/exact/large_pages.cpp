// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/large_pages.h"

#include <sys/mman.h>

void AdviseLargePages(const void* data, std::size_t bytes)
{
    constexpr std::uintptr_t LargePage = std::uintptr_t(2) << 20;
    // Rounds the start up to a 2 MB boundary and the end down, so only whole large pages get
    // advice: data at 0x1000 with 4 MB gives begin 0x200000 and end 0x400000, a single page.
    const std::uintptr_t begin = (std::uintptr_t(data) + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (std::uintptr_t(data) + bytes) & ~(LargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void ReserveLargePages(std::vector<std::uint8_t>& entries, std::size_t size)
{
    entries.reserve(size);
    // Uses the capacity actually reserved, which may exceed size.
    AdviseLargePages(entries.data(), entries.capacity() * sizeof(std::uint8_t));
}

void* ZeroedRoom(std::size_t bytes)
{
    // An anonymous private mapping starts zero-filled.
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return nullptr;
    AdviseLargePages(room, bytes);
    return room;
}

void FreeZeroedRoom(void* room, std::size_t bytes)
{
    // Needs the same byte count that ZeroedRoom was given.
    if (room != nullptr)
        munmap(room, bytes);
}
