// SPDX-License-Identifier: GPL-3.0-or-later
// The program's modules: libraries of its own that it loads with QLibrary only when their feature
// is first wanted, so that a start maps none of what they link (Qt's SQL, Qt Multimedia). Each is
// looked for in the program's own folder first, so that a build runs its own and never the one
// installed, then in the folder the modules were installed in.
#pragma once

#include <QString>
#include <QStringList>

class QLibrary;

// Where a module of this file name is looked for, in order.
QStringList ModulePlaces(const QString& fileName);

// What looking for a module's one symbol found.
struct ModuleSymbol {
    QFunctionPointer Function = nullptr;
    // The module's file is in one of its places; when it is not, nothing was loaded.
    bool Found = false;
    // Why the module was found but cannot be loaded or lacks the symbol: Qt's words for it.
    QString Error;
};

// Loads the module into `library`, which must live as long as the process (a static), from the
// first of its places that holds it, and resolves `symbol`. The module is never unloaded: what it
// makes lives on in the process.
ModuleSymbol ResolveModuleSymbol(QLibrary& library, const QString& fileName, const char* symbol);
