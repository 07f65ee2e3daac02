// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: one copy per user, with the one main window, and what it remembers in the
// standard per-user places.
#include "ui/app/command_line.h"
#include "ui/app/file_name_bytes.h"
#include "ui/app/main_window.h"
#include "ui/app/review_command.h"
#include "ui/app/termination_signals.h"
#include "ui/app/translations.h"
#include "ui/app/version.h"
#include "ui/board/splash_screen.h"
#include "ui/files/game_files.h"
#include "ui/files/settings_file.h"
#include "ui/one_copy/copy_role.h"
#include "ui/play/code_deal.h"
#include "ui/play/message_style.h"
#include "ui/records/games_command.h"
#include "ui/records/games_keeper.h"
#include "ui/records/games_module.h"
#include "ui/sounds/game_sounds.h"
#include "ui/windows/player_messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Long enough for a copy started at the same moment as many others to come to its event loop on
// a busy machine; a copy that answers ends the wait at once.
constexpr std::chrono::seconds HandOverWait(10);

// The XDG state folder: for what should outlast a restart of the program but is no document of
// the user's, as a game left in play is.
QString StateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    return QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
}

// On the terminal, and in a box for a player who started the game from a menu and sees no terminal.
int SayNoAnswer()
{
    const QString text = CopyRoleWords::NoAnswer();
    std::fprintf(stderr, "tilvane: %s\n", qPrintable(text));
    QMessageBox::warning(nullptr, AlertTitle(), text);
    return 1;
}

// Once the splash has gone, so that the box stands over the window the player is to read it in.
void WarnOfUnguardedGame(MainWindow& window)
{
    QObject::connect(
        &window.Splash(), &SplashScreen::Ended, &window,
        [&window] { window.Messages().Show(CopyRoleWords::Unguarded(), AlertTitle(), MessageStyle::ExclamationOk); },
        Qt::SingleShotConnection);
}

// Qt's SQL driver is a plugin, which only an application object finds; a core one needs no display.
int AnswerFromGames(int argc, char* argv[], const CommandLine& command)
{
    QCoreApplication app(argc, argv);
    return command.Games == GamesCommand::PrintRecords ? PrintRecords() : ExportGames(command.ExportFile);
}

// The games database is opened once the splash has gone, long after the first frame, so that its
// module and Qt's SQL take nothing from the start; what goes wrong with it is said in the status bar.
void KeepGames(GamesKeeper& games, MainWindow& window)
{
    QObject::connect(&games, &GamesKeeper::Notice, &window,
        [&window](const QString& text) { window.statusBar()->showMessage(text); });
    QObject::connect(
        &window.Splash(), &SplashScreen::Ended, &games,
        [&games] { games.Start(QFileInfo(GamesDatabasePath()).path()); }, Qt::SingleShotConnection);
}

// The sounds' module is loaded once the splash has gone, as the games database is, and only if
// Sound is on by then; --mute starts the run without sound, and is told before the settings are
// shown, so that it stands in the menu too.
void PlaySounds(GameSounds& sounds, SplashScreen& splash, bool mute)
{
    if (mute)
        sounds.MuteThisRun();
    QObject::connect(&splash, &SplashScreen::Ended, &sounds, &GameSounds::LoadModuleWhenOn, Qt::SingleShotConnection);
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
    if (!command.ReviewFile.isEmpty())
        return PrintReview(command.ReviewFile);
    if (command.Games != GamesCommand::None)
        return AnswerFromGames(argc, argv, command);

    // One copy per user, decided before the application is made: a later start has only to hand
    // its file over, and does not hold up the running copy's start with a start of its own.
    const QString stateFolder = StateFolder() + QStringLiteral("/tilvane");
    CopyRole role = TakeCopyRole(CopyFolders(stateFolder), command.GameFile, HandOverWait);
    if (role.Part == CopyPart::HandedOver)
        return 0;

    // Under X the name is the class half of the window's WM_CLASS, which the desktop entry's
    // StartupWMClass names; under Wayland the desktop file name is the window's app id. Both let
    // the desktop match the window to its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("Tilvane"));
    QApplication::setApplicationVersion(QStringLiteral(TILVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TILVANE_APP_ID));
    QApplication app(argc, argv);
    InstallTranslations();

    if (role.Part == CopyPart::NoAnswer)
        return SayNoAnswer();
    SingleCopy laterStarts(std::move(role.Socket));

    // Named here, not after the application, whose name the window system shows.
    const std::unique_ptr<QSettings> settings = OpenSettingsFile(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tilvane/tilvane.conf"));
    MainWindow window;
    KeepGames(window.Records(), window);
    PlaySounds(window.Sounds(), window.Splash(), command.Mute);
    CloseOnTerminationSignals(window);
    QObject::connect(&laterStarts, &SingleCopy::StartedAgain, &window, &MainWindow::TakeLaterStart);
    window.RememberIn(*settings, stateFolder + QStringLiteral("/kept-game.puz"));
    if (role.Part == CopyPart::Unguarded)
        WarnOfUnguardedGame(window);
    window.ShowAsLeft();
    if (!command.GameFile.isEmpty())
        QTimer::singleShot(0, &window, [&window, &command] { window.Files().OpenFile(command.GameFile); });
    if (command.Deal)
        QTimer::singleShot(0, &window, [&window, &command] { DealFromCode(window.Play(), *command.Deal); });
    return app.exec();
}
