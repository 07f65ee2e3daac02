// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings: applied to the window at start-up and gathered from it at the exit.
#include "main_window.h"

#include "file_dialog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

void MainWindow::RememberIn(QSettings& settings, const QString& keptGamePath)
{
    SettingsStore = &settings;
    KeptGamePath = keptGamePath;
    Remembered = LoadSettings(settings);
    for (const SpeedItem& speed : SpeedItems)
        if (speed.Speed == Remembered.Speed)
            ChooseSpeed(speed);
    ShortestItem->setChecked(Remembered.ShortestSolutions);
    RestoreWindowPlace();
    // A folder that has gone since leaves the dialog where it starts on a first run.
    if (!Remembered.GameFolder.isEmpty() && QFileInfo(Remembered.GameFolder).isDir())
        GameFileDialog::Of(*this).SetStartingFolder(Remembered.GameFolder);
}

void MainWindow::ShowAsLeft()
{
    if (Remembered.Maximised)
        showMaximized();
    else
        show();
}

// The screens may have changed since: a size is cut down to the room there is, and a place the
// player could not reach is forgotten for the place a first run has.
void MainWindow::RestoreWindowPlace()
{
    QList<QRect> screens;
    QSize room;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->availableGeometry();
        room = room.expandedTo(screen->availableGeometry().size());
    }
    if (Remembered.WindowSize)
        RestoreWindowSize(Remembered.WindowSize->boundedTo(room));
    // The frame is not known before the window is shown; the inside is near enough to judge by.
    const QSize frame = Remembered.WindowSize.value_or(size());
    if (Remembered.WindowPosition && TitleBarOnScreens(QRect(*Remembered.WindowPosition, frame), screens))
        setGeometry(QRect(*Remembered.WindowPosition, size()));
}

void MainWindow::CollectSettings()
{
    Remembered.Speed = g.Speed;
    Remembered.WindowPosition = normalGeometry().topLeft();
    Remembered.WindowSize = NormalFrameSize();
    Remembered.Maximised = isMaximized();
    if (const auto* dialog = findChild<GameFileDialog*>(); dialog != nullptr && !dialog->StartingFolder().isEmpty())
        Remembered.GameFolder = dialog->StartingFolder();
}

// The outer size the window has, or would have if it were not maximised. Qt keeps the normal
// geometry of the inside only. The frame around it is the one the layout last fitted it to, not
// the one it has now: a maximised window's frame is often thinner.
QSize MainWindow::NormalFrameSize() const
{
    return normalGeometry().size() + AppliedFrame;
}

void MainWindow::RememberForNextStart()
{
    if (SettingsStore == nullptr)
        return;
    CollectSettings();
    SaveSettings(*SettingsStore, Remembered);
    KeepGameInPlay();
}

// The close box, e&Xit and the end of the program all come here; the first of them writes.
void MainWindow::RememberAtExit()
{
    if (RememberedOnce)
        return;
    RememberedOnce = true;
    RememberForNextStart();
}
