// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/games_module.h"

#include "ui/records/games_module_dir.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

#include <mutex>

namespace {

const char* const ModuleName = "tilvane-games.so";

// The program's own folder first, so that a build runs its own module and never the one installed.
QStringList ModulePlaces()
{
    const QString ownFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    return {ownFolder + QLatin1Char('/') + QLatin1String(ModuleName),
        QStringLiteral(TILVANE_GAMES_MODULE_DIR "/") + QLatin1String(ModuleName)};
}

MakeGamesStoreFunction LoadFactory(QString& error)
{
    for (const QString& place : ModulePlaces()) {
        if (!QFileInfo(place).isFile())
            continue;
        // Never unloaded: the stores it makes, and Qt's SQL driver, live on in the process. A
        // QLibrary leaves its library loaded when it goes, at the process's end.
        static QLibrary module;
        module.setFileName(place);
        if (auto factory = reinterpret_cast<MakeGamesStoreFunction>(module.resolve(MakeGamesStoreSymbol)))
            return factory;
        error = module.errorString();
        return nullptr;
    }
    error =
        QStringLiteral("%1 is not in %2").arg(QLatin1String(ModuleName), ModulePlaces().join(QStringLiteral(" or ")));
    return nullptr;
}

} // namespace

std::unique_ptr<GamesStore> MakeGamesStore(QString& error)
{
    static std::mutex loading;
    static MakeGamesStoreFunction factory = nullptr;
    static QString loadError;
    const std::lock_guard lock(loading);
    if (factory == nullptr && loadError.isEmpty())
        factory = LoadFactory(loadError);
    error = loadError;
    return factory == nullptr ? nullptr : std::unique_ptr<GamesStore>(factory());
}

QString GamesDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/tilvane/games.sqlite");
}
