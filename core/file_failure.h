// SPDX-License-Identifier: GPL-3.0-or-later
// Why a saved game could not be read or saved, kept in the game record for the window to tell.
#pragma once

#include <cstdint>

enum class FileFailure : std::uint8_t {
    None,
    // The file system's answers, on reading or saving.
    NoSuchFile,   // reading: nothing of that name there
    NoSuchFolder, // saving: the folder it would go into is not there
    IsFolder,     // the name is a folder's
    NotAFile,     // a device, a pipe or a socket, which the reader never opens
    NoPermission, // the system refused: permissions
    DiskFull,     // saving: no space left on the disk, or the user's quota is used up
    OtherError,   // any other error the system gave; its number says which
    // What the bytes of a file say on reading.
    Empty,        // not one byte in it
    NotAGame,     // its size header is outside 3..10 columns and rows: not a Tilvane game
    TooShort,     // it ends before its last cell
    BadCells,     // its cells are not each tile once and the blank once
    BadMoveCount, // the move count is above 32767
};

// What the system's error number (errno) means to the player: on opening or reading a saved
// game, and on creating, writing or renaming the file a save writes.
FileFailure ReadFailureOf(int systemError);
FileFailure SaveFailureOf(int systemError);
