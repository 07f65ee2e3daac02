// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/modules.h"

#include "ui/app/modules_dir.h"

#include <QFileInfo>
#include <QLibrary>

// The program's own folder comes first and the installed modules folder second, and
// ResolveModuleSymbol tries them in that order.
QStringList ModulePlaces(const QString& fileName)
{
    // /proc/self/exe is Linux's link to the running executable: canonicalFilePath follows it to
    // the real file, and path() then drops the file name, leaving its folder.
    const QString ownFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    return {ownFolder + QLatin1Char('/') + fileName, QStringLiteral(TILVANE_MODULES_DIR "/") + fileName};
}

ModuleSymbol ResolveModuleSymbol(QLibrary& library, const QString& fileName, const char* symbol)
{
    for (const QString& place : ModulePlaces(fileName)) {
        if (!QFileInfo(place).isFile())
            continue;
        library.setFileName(place);
        // Only the first place holding the file is ever tried: whether or not the symbol resolves,
        // the loop returns here.
        if (QFunctionPointer function = library.resolve(symbol))
            return {.Function = function, .Found = true, .Error = {}};
        return {.Found = true, .Error = library.errorString()};
    }
    // No place held the file: Found stays false and nothing was loaded.
    return {};
}
