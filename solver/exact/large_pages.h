// SPDX-License-Identifier: GPL-3.0-or-later
// Room backed by pages of 2 MB where the system has them: a table of megabytes then costs a handful of
// page faults rather than thousands, which on some machines take longer than filling the table, and
// lookups at random miss the processor's page cache far less often.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Asks for large pages over the whole large pages within the room. Only advice: where the system has
// none to give, the room keeps its small ones.
void AdviseLargePages(const void* data, std::size_t bytes);

// Makes room for `size` entries, advised as above. Call it on an empty vector.
void ReserveLargePages(std::vector<std::uint8_t>& entries, std::size_t size);

// Room for `bytes` bytes straight from the system, all zero, with large pages advised: no page is filled
// until it is first touched, so the room is had at once however large. Nothing when the system has no
// room to give. FreeZeroedRoom gives it back.
void* ZeroedRoom(std::size_t bytes);
void FreeZeroedRoom(void* room, std::size_t bytes);
