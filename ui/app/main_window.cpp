// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/main_window.h"

#include "solver/exact/pattern_file.h"
#include "ui/app/face_items.h"
#include "ui/art/drawn_icon.h"
#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/board/play_controls.h"
#include "ui/board/splash_screen.h"
#include "ui/files/game_files.h"
#include "ui/files/session.h"
#include "ui/files/setting_bindings.h"
#include "ui/layout/frame_fitting.h"
#include "ui/layout/twips.h"
#include "ui/layout/window_sizer.h"
#include "ui/looks/board_look.h"
#include "ui/play/game_play.h"
#include "ui/play/player_input.h"
#include "ui/records/game_recorder.h"
#include "ui/records/games_keeper.h"
#include "ui/sounds/game_sounds.h"
#include "ui/windows/player_messages.h"

#include <QCloseEvent>

#include <utility>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tilvane"));
    // Resizable and maximisable: the layout scales to whatever room the window is given.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(DrawnIcon());

    BoardArea = NewGround(*this);
    setCentralWidget(BoardArea);

    // Made in this order, so that the splash lies beneath everything else.
    SplashPart = new SplashScreen(*BoardArea);
    BoardPart = new BoardView(*BoardArea);
    ControlsPart = new PlayControls(*BoardArea, BoardPart->SlideToWaitFor());
    ActionsPart = new GameActions(*this);
    SizerPart = new WindowSizer(*this, *BoardArea, BoardPart->SlideToWaitFor());
    MessagesPart = std::make_unique<PlayerMessages>(*this, BoardPart->SlideToWaitFor());
    MessagesPart->SetExitItem(ActionsPart->ExitItemForBoxes());
    RecordsPart = new GamesKeeper(this);
    PlayPart = new GamePlay(this, [this](const Game& g) { return RecorderPart->WinLines(g); });
    InputPart = new PlayerInput(*PlayPart, ActionsPart->Controls(), this);
    RecorderPart = new GameRecorder(*RecordsPart, ActionsPart->Controls(), this);
    SoundsPart = new GameSounds(PlayPart->Events(), this);
    SessionPart = new Session(Record(), this);
    FilesPart = new GameFiles(*this, *PlayPart, *MessagesPart);
    LooksPart = new BoardLook(*BoardArea);
    LooksPart->Draw(BoardPart->ControlsToStyle());
    LooksPart->Draw(ControlsPart->ControlsToStyle());
    LooksPart->Draw(SplashPart->ControlsToStyle());

    ConnectGameEvents();
    ConnectCommands();
    FacesPart = MakeTileFaces(*LooksPart, *BoardPart, PlayPart->Events(), *ActionsPart, *this);

    move(TwipsToPixels(1950, logicalDpiX()), TwipsToPixels(1710, logicalDpiY()));
    SizerPart->LayOutStart();
    SetShortestCacheFolder(UserCacheFolder());
}

MainWindow::~MainWindow() = default;

Game& MainWindow::Record()
{
    return PlayPart->Record();
}

void MainWindow::SetStepHold(std::chrono::microseconds hold)
{
    BoardPart->SetStepHold(hold);
}

void MainWindow::SetShortestCacheFolder(std::filesystem::path folder)
{
    PlayPart->Worker().SetCacheFolder(std::move(folder));
}

// The game left in play comes back once the splash has gone, or the empty window says how to begin.
void MainWindow::OnSplashEnded()
{
    if (SessionPart->RestoreKeptGame(Record())) {
        PlayPart->ShowOpenedBoard();
        SessionPart->KeptGameShown();
    }
    if (Record().NumCols == 0)
        SplashPart->ShowStartHint();
}

void MainWindow::RememberIn(QSettings& settings, const QString& keptGamePath)
{
    SessionPart->RememberIn(settings, keptGamePath);
    // As the session clears what a killed run left of the kept game, in a folder of the program's own.
    PlayPart->Worker().ClearKilledWrites();
    BindSettings(*SessionPart, {*ActionsPart, *PlayPart, *BoardPart, *SizerPart, *SoundsPart, *FacesPart, *this});
}

void MainWindow::ShowAsLeft()
{
    SizerPart->ShowAsLeft();
}

void MainWindow::RememberForNextStart()
{
    SessionPart->Write();
}

// The close box, e&Xit and the end of the program all come here; the first of them writes.
void MainWindow::RememberAtExit()
{
    if (!std::exchange(ExitRemembered, true))
        RememberForNextStart();
}

void MainWindow::TakeLaterStart(const QString& gameFile)
{
    SizerPart->BringToFront();
    if (!gameFile.isEmpty())
        FilesPart->OpenWhenAllowed(gameFile);
}

bool MainWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handled = QMainWindow::event(event);
    // Events come while the window is still being made, before its parts are.
    if (FrameFitting::Concerns(type) && SizerPart != nullptr)
        SizerPart->Notice(type);
    return handled;
}

// The Custom and About windows belong to this one: the program ends with it, and they with it.
void MainWindow::closeEvent(QCloseEvent* event)
{
    RememberAtExit();
    SplashPart->Stop();
    FilesPart->Stop();
    PlayPart->Stop();
    BoardPart->FinishSlide();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    QMainWindow::closeEvent(event);
}
