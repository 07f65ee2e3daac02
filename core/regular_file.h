// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file to read it so that nothing the program reads can keep it waiting.
#pragma once

#include "core/file_failure.h"
#include "core/owned_descriptor.h"

#include <cstddef>
#include <string>

struct RegularFileOpening {
    OwnedDescriptor File; // open for reading, close-on-exec; not open when the opening failed
    FileFailure Failure = FileFailure::None;
    int SystemError = 0; // the system's error number (errno), 0 where the system gave none
};

// Opens the path for reading only when it is a regular file: a folder fails as IsFolder (EISDIR),
// a pipe, socket or device as NotAFile (0), without waiting for a writer at a pipe's other end.
// Other failures are the system's, as ReadFailureOf reads them.
RegularFileOpening OpenRegularFile(const std::string& path);

struct ReadResult {
    std::size_t Count = 0; // bytes read; fewer than asked for when the file ended first
    int SystemError = 0;   // errno of a read that failed, 0 otherwise
};

// Reads up to count bytes, again after an interrupted read, until the file ends or fails.
ReadResult ReadUpTo(int descriptor, unsigned char* bytes, std::size_t count);
