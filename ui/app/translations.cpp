// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadProgramCatalogue(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("tilvane"), QStringLiteral("_"), CataloguesFolder);
}

// The translators live as long as the program: the application keeps only pointers to them.
// QLocale::system() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the desktop sets them.
void InstallTranslations()
{
    const QLocale locale = QLocale::system();
    static QTranslator program;
    if (LoadProgramCatalogue(program, locale))
        QCoreApplication::installTranslator(&program);
    // Qt's own words only where the program has the language too: a window half in one language
    // and half in another reads worse than one in English.
    static QTranslator qt;
    if (!program.isEmpty()
        && qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}
