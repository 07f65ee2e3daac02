// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/settings_file.h"

#include "ui/files/session.h"
#include "ui/files/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// The program writes a few hundred bytes, a few thousand with the longest folder a path may name.
constexpr qint64 LargestSettingsFile = 64 * 1024;
// A key or two that another version of the program writes is no reason to lose the settings.
constexpr int MostUnknownKeys = 32;

std::unique_ptr<QSettings> SettingsAt(const QString& path)
{
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace

// QSettings reads its file as it is made, so the file's kind and size are told from the folder first:
// a pipe in its place would keep it waiting for ever, and a huge file for seconds.
std::unique_ptr<QSettings> OpenSettingsFile(const QString& path)
{
    SetAsideUnlessAFile(path);
    if (QFileInfo(path).size() > LargestSettingsFile)
        SetAside(path);
    std::unique_ptr<QSettings> settings = SettingsAt(path);
    if (UnknownKeyCount(*settings) <= MostUnknownKeys)
        return settings;
    settings.reset();
    SetAside(path);
    return SettingsAt(path);
}
