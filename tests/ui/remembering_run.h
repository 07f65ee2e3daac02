// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of the game one after another, each remembering in the same scratch folder as the program
// does in the player's own: never the settings or the kept game of whoever runs the tests.
#pragma once

#include "tests/ui/window_harness.h"

#include "ui/windows/custom_size_window.h"

#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

// The sizes a new Custom window offers, as "columns x rows"; the window is closed again.
inline QString CustomChoice(MainWindow& form)
{
    Probe(form).CustomSizeItem->trigger();
    auto* custom = FindOpenWindow<CustomSizeWindow>(form);
    const QString choice = Probe(custom).ColumnsList->currentText() + " x " + Probe(custom).RowsList->currentText();
    custom->close();
    return choice;
}

// The scratch folder. The kept game's folder is not there yet, as on a first run.
class MemoryPlace {
public:
    QString SettingsPath() const { return Folder.filePath("tilvane.conf"); }
    QString KeptGamePath() const { return Folder.filePath("state/kept-game.puz"); }
    QString KeptGameFolder() const { return Folder.filePath("state"); }
    QString Path(const QString& name) const { return Folder.filePath(name); }

    QTemporaryDir Folder;
};

// One run: the window is brought up as the program's entry brings it up.
class RememberingRun {
public:
    explicit RememberingRun(const MemoryPlace& place)
        : Settings(place.SettingsPath(), QSettings::IniFormat), h([&](MainWindow& form) {
              form.RememberIn(Settings, place.KeptGamePath());
              form.ShowAsLeft();
          })
    {}

    // The splash timer's four ticks, without the two seconds' wait.
    void EndSplash()
    {
        while (Probe(h.form).SplashTimer.isActive())
            h.form.Splash().OnSplashTick();
    }

    QSettings Settings;
    WindowHarness h;
};
