// SPDX-License-Identifier: GPL-3.0-or-later
// The program's words in the player's language: its own catalogue, built into the program, and
// Qt's, for the buttons and file dialogs Qt draws.
#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// Where the program's catalogues are inside the program: tilvane_de.qm and the others.
inline const QString CataloguesFolder = QStringLiteral(":/i18n");

// Loads the program's catalogue for `locale` into `translator`. False when there is none, as for
// English, which the program speaks without one.
bool LoadProgramCatalogue(QTranslator& translator, const QLocale& locale);

// Installs the program's and Qt's catalogues for the locale the system asks for; a language with
// no catalogue leaves the words in English.
void InstallTranslations();
