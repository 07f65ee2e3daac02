// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the one main window, with what it remembers in the standard per-user places.
#include "command_line.h"
#include "file_name_bytes.h"
#include "game_files.h"
#include "main_window.h"
#include "settings_file.h"
#include "single_copy.h"
#include "termination_signals.h"
#include "translations.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// The XDG state folder: for what should outlast a restart of the program but is no document of
// the user's, as a game left in play is.
QString StateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    return QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the application is made, which needs a display. A file's name keeps its
    // bytes, UTF-8 or not, all the way to the file's opening, in this copy or the one running.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNameFromBytes(QByteArray(argv[i]));
    const CommandLine command = ReadCommandLine(arguments);
    if (command.ExitStatus)
        return *command.ExitStatus;

    // Under X the name is the class half of the window's WM_CLASS, which the desktop entry's
    // StartupWMClass names; under Wayland the desktop file name is the window's app id. Both let
    // the desktop match the window to its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("Tilvane"));
    QApplication::setApplicationVersion(QStringLiteral(TILVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TILVANE_APP_ID));
    QApplication app(argc, argv);
    InstallTranslations();

    // One copy per user: a later start hands its file to the running copy, which keeps the game.
    const QString socketPath = SingleCopySocketPath();
    if (HandToRunningCopy(socketPath, command.GameFile))
        return 0;
    SingleCopy laterStarts;
    laterStarts.Listen(socketPath);

    // Named here, not after the application, whose name the window system shows.
    const std::unique_ptr<QSettings> settings = OpenSettingsFile(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tilvane/tilvane.conf"));
    MainWindow window;
    CloseOnTerminationSignals(window);
    QObject::connect(&laterStarts, &SingleCopy::StartedAgain, &window, &MainWindow::TakeLaterStart);
    window.RememberIn(*settings, StateFolder() + QStringLiteral("/tilvane/kept-game.puz"));
    window.ShowAsLeft();
    if (!command.GameFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, &command] { window.Files().OpenFile(command.GameFile); });
    return app.exec();
}
