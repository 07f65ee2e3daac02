// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings file, opened only when it can be one the program wrote.
#pragma once

#include <QString>

#include <memory>

class QSettings;

// The settings kept in the file at the path. What cannot be the program's own file is set aside
// first, as Session sets aside a kept game it cannot read, and the settings start from their
// defaults: anything but a plain file, a file far larger than the program ever writes, and one that
// holds keys the program does not know by the dozen. Random bytes in its place would otherwise be
// read at every start and written whole again at every change of a setting and at every exit.
std::unique_ptr<QSettings> OpenSettingsFile(const QString& path);
