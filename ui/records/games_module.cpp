// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/games_module.h"

#include "ui/app/modules.h"

#include <QLibrary>
#include <QStandardPaths>

#include <mutex>

namespace {

const char* const ModuleName = "tilvane-games.so";

MakeGamesStoreFunction LoadFactory(QString& error)
{
    // Never unloaded: the stores it makes, and Qt's SQL driver, live on in the process. A
    // QLibrary leaves its library loaded when it goes, at the process's end.
    static QLibrary module;
    const QString name = QLatin1String(ModuleName);
    const ModuleSymbol found = ResolveModuleSymbol(module, name, MakeGamesStoreSymbol);
    error = found.Found ? found.Error
                        : QStringLiteral("%1 is not in %2").arg(name, ModulePlaces(name).join(QStringLiteral(" or ")));
    return reinterpret_cast<MakeGamesStoreFunction>(found.Function);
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
