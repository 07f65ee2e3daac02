// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that turns a path from the file dialog into GamePath: the ".puz" extension.
#pragma once

#include <string>
#include <string_view>

// Folders and the file name are separated by this character in the paths the dialog returns.
constexpr char PathSeparator = '/';

// The file name: everything after the last separator, or the whole path when it has none.
std::string_view FileNamePart(std::string_view path);

// The extension rule: ".puz" is added unless the file name already ends in ".puz", in any case.
// Nothing else is changed: no length limit, nothing removed, no folder touched.
std::string ApplyExtensionRule(std::string_view path);
