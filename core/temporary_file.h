// SPDX-License-Identifier: GPL-3.0-or-later
// Files written beside their target and renamed over it once whole, named after the process that
// writes them, so that names never run out and the leavings of a killed writer can be cleared.
#pragma once

#include "core/owned_descriptor.h"

#include <string>
#include <string_view>

// Asked before each temporary file is created, with its path; an error number (errno) refuses the
// creation as the system would, 0 lets it go ahead. For tests.
using CreateCheck = int (*)(const std::string& path, bool forWriting);

struct TemporaryFile {
    OwnedDescriptor File; // open for writing, close-on-exec; not open when none could be made
    std::string Path;     // TARGET.tmp-PID-N
    int SystemError = 0;  // errno of the failed creation, 0 otherwise
};

// Creates a new, empty file TARGET.tmp-PID-N in the target's folder, PID being this process's id
// and N a counter of its own; a name that is taken already, left by an earlier process with the
// same id, is passed over for the next N.
TemporaryFile CreateTemporaryBeside(const std::string& targetPath, CreateCheck check = nullptr);

// Removes from the target's folder the temporaries of that target that no running writer owns:
// TARGET.tmp-PID-N and TARGET.tmpPID-N-... of a process that is no longer running, and the
// TARGET.tmp and TARGET.tmpN that carry no owner. A live process's temporary stays, and so
// does anything that is not a regular file. Returns how many it removed.
int RemoveStaleTemporaries(const std::string& targetPath);

// Removes from the target's folder only the TARGET.tmp-PID-N of a process that is no longer
// running: in a folder of the player's, a name of any other form may be the player's own file.
// Returns how many it removed.
int RemoveStaleWritesOf(const std::string& targetPath);

// Removes from the folder what RemoveStaleTemporaries would for every target there whose name ends
// in `targetEnding`, for a folder of the program's own, whose targets need not be known by name.
// Returns how many it removed.
int RemoveStaleTemporariesIn(const std::string& folder, std::string_view targetEnding);
