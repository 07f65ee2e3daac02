// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file: 4 header bytes (columns, rows, move count high and low), then one byte per
// cell, then the trailer that history_trailer.h lays out, which keeps undo and redo.
#pragma once

#include "core/game.h"
#include "core/history_trailer.h"

#include <string>
#include <vector>

// Loads the file at GamePath and runs SetupLayout for its size; the caller then shows the board.
// The start, the moves to undo and redo and the clock come from the trailer when it counts;
// otherwise the board as opened is the start, with nothing to undo and nothing on the clock. The
// game is assisted either way, and a solved board's clock stands.
// FileFailed tells whether it failed, FileFailureKind and FileSystemError why; a failed read
// leaves the game and the window as they were. It shows no message: the caller tells the player.
void ReadGame(Game& g);

// ReadGame's last step, once a board and its trailer have been read and checked: the board part
// becomes the game in play after SetupLayout for its size, with the trailer's start, moves and
// clock when `history` is given, the board as its own start otherwise; no deal code, assisted.
// Precondition: ReadTrailer accepted `history` for `board`, which holds each tile once.
void LoadBoardAndHistory(Game& g, const FileBoard& board, const TrailerHistory* history);

// Stores the game at GamePath, asking before it replaces a file. FileFailed is true after a
// failure, with FileFailureKind and FileSystemError saying why; the old file then stays as it
// was, and no file of the save's own is left. A declined save is no failure. A save that goes
// ahead clears what saves to the same file killed before their rename left beside it. Returns
// whether the game reached the file: false after a failure and after a declined replacement.
// Precondition: a board of 3..10 columns and rows is in play.
bool WriteGame(Game& g);

// ReadGame and WriteGame for a file the program keeps for itself rather than the player's: the
// path is given, an existing file is replaced without a question, and GamePath and the failure
// fields are left to the player's files. Each returns whether it succeeded; a failed read leaves
// the game and the window as they were.
bool ReadGameAt(Game& g, const std::string& path);
bool WriteGameAt(const Game& g, const std::string& path);

// WriteGameAt in two steps, for a caller that writes the game on another thread: the file's bytes,
// taken from the record in a few microseconds, and their writing, which touches only the bytes.
std::vector<unsigned char> GameFileBytes(const Game& g);
bool WriteGameBytesAt(const std::vector<unsigned char>& bytes, const std::string& path);

// Test seam: when set, called after each byte reaches the temporary file, with that file's path and
// the number of bytes written so far; returning false fails the save there, as a full disk would.
using SaveByteCheck = bool (*)(const std::string& tempPath, int bytesWritten);

// Installs the check (nullptr removes it) and returns the one it replaces.
SaveByteCheck SetSaveByteCheck(SaveByteCheck check);

// Test seam: when set, asked before the saved game is opened for reading and before the
// temporary file is created for a save, with that file's path. Returning an error number (errno)
// fails the opening with it, as the system does for a user whom permissions stop; 0 opens it.
using FileOpenCheck = int (*)(const std::string& path, bool forWriting);

// Installs the check (nullptr removes it) and returns the one it replaces.
FileOpenCheck SetFileOpenCheck(FileOpenCheck check);
