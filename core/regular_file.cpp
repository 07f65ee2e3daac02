// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// O_NONBLOCK lets the open of a pipe return at once instead of waiting for a writer, and the type
// is read from the descriptor itself: what is checked is what was opened, with no moment between
// the two in which another file could be put in its place. A regular file never blocks a read,
// so the flag comes off again only for whoever later reads through a stream.
RegularFileOpening OpenRegularFile(const std::string& path)
{
    RegularFileOpening opening;
    OwnedDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        opening.SystemError = errno;
        opening.Failure = ReadFailureOf(opening.SystemError);
        return opening;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        opening.SystemError = errno;
        opening.Failure = ReadFailureOf(opening.SystemError);
        return opening;
    }
    if (S_ISDIR(status.st_mode)) {
        opening.Failure = FileFailure::IsFolder;
        opening.SystemError = EISDIR;
        return opening;
    }
    if (!S_ISREG(status.st_mode)) {
        opening.Failure = FileFailure::NotAFile;
        return opening;
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags != -1)
        ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    opening.File = std::move(file);
    return opening;
}

ReadResult ReadUpTo(int descriptor, unsigned char* bytes, std::size_t count)
{
    ReadResult result;
    while (result.Count < count) {
        const ssize_t read = ::read(descriptor, bytes + result.Count, count - result.Count);
        if (read == 0)
            break;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            result.SystemError = errno;
            break;
        }
        result.Count += std::size_t(read);
    }
    return result;
}
