// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_failure.h"

#include <cerrno>

FileFailure ReadFailureOf(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return FileFailure::NoSuchFile;
    case EISDIR:
        return FileFailure::IsFolder;
    case EACCES:
    case EPERM:
        return FileFailure::NoPermission;
    default:
        return FileFailure::OtherError;
    }
}

// A missing folder and a file standing where a folder should both mean the folder is not there.
FileFailure SaveFailureOf(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return FileFailure::NoSuchFolder;
    case EISDIR:
        return FileFailure::IsFolder;
    case EACCES:
    case EPERM:
        return FileFailure::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFailure::DiskFull;
    default:
        return FileFailure::OtherError;
    }
}
