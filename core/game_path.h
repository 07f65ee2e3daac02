// The rules that turn a path from the file dialog into GamePath: the ".puz" extension and the name length.
#pragma once

#include <string>
#include <string_view>

// Folders and the file name are separated by this character in the paths the dialog returns.
constexpr char PathSeparator = '/';
// A file name must have fewer characters than this.
constexpr int NameLengthLimit = 13;

// The file name: everything after the last separator, or the whole path when it has none.
std::string_view FileNamePart(std::string_view path);

// The extension rule, on the file name only: a name containing ".puz" is kept; a name with a "."
// is cut after its first "." and "puz" appended; otherwise the path, trimmed of spaces, gets ".puz".
std::string ApplyExtensionRule(std::string_view path);

// The name-length rule: true when the file name has fewer than 13 characters (UTF-8 characters, not bytes).
bool NameLengthAccepted(std::string_view path);
