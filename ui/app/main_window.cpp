// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/main_window.h"

#include "core/deal_code.h"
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
#include "ui/play/game_clock.h"
#include "ui/play/game_play.h"
#include "ui/records/game_recorder.h"
#include "ui/records/games_keeper.h"
#include "ui/windows/deal_code_dialog.h"
#include "ui/windows/game_line_clipboard.h"
#include "ui/windows/player_messages.h"
#include "ui/windows/window_openers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QStatusBar>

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
    RecorderPart = new GameRecorder(*RecordsPart, this);
    PlayPart = new GamePlay(this, [this](const Game& g) { return RecorderPart->WinLines(g); });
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

// What the window does as the game goes: the place for any new reaction, a sound for a move say.
void MainWindow::ConnectGameEvents()
{
    GameEvents& events = PlayPart->Events();
    connect(&events, &GameEvents::LaidOut, this, [this](int cols, int rows) {
        BoardPart->HideTiles();
        ControlsPart->HideAutoButton();
        SizerPart->LayOutFor(cols, rows);
        ActionsPart->CheckSize(cols, rows);
    });
    connect(&events, &GameEvents::Dealing, ControlsPart, &PlayControls::HideForDeal);
    const auto showWorking = [this](bool busy) {
        busy ? ControlsPart->ShowWorkingNotice() : ControlsPart->HideWorkingNotice();
    };
    connect(&events, &GameEvents::Working, this, showWorking);
    connect(PlayPart, &GamePlay::PlanWorking, this, showWorking);
    connect(&events, &GameEvents::Moved, this, [this](int tile, Cell from, Cell to, std::int16_t moveCount) {
        BoardPart->SlideTile(tile, from, to);
        ControlsPart->ShowMoveCount(moveCount);
    });
    connect(PlayPart, &GamePlay::BoardShown, this, [this] {
        ControlsPart->PlaceFor(Record());
        BoardPart->ShowTiles(Record());
        ControlsPart->ShowForBoard();
    });
    connect(PlayPart, &GamePlay::ControlsAllowed, ControlsPart, &PlayControls::Allow);
    connect(PlayPart, &GamePlay::ActionsAllowed, ActionsPart, &GameActions::Enable);
    connect(PlayPart, &GamePlay::BestChanged, ControlsPart, &PlayControls::ShowBestAs);
    const GameClock* clock = new GameClock(*PlayPart);
    connect(clock, &GameClock::TimeChanged, ControlsPart, &PlayControls::ShowTime);
    connect(clock, &GameClock::AssistedChanged, ControlsPart, &PlayControls::ShowAssisted);
    // Every game that ends is kept: solved, or left for another board.
    connect(&events, &GameEvents::Solved, RecorderPart, [this] { RecorderPart->RecordSolve(Record()); });
    connect(&events, &GameEvents::Leaving, RecorderPart, [this] { RecorderPart->RecordIfUnfinished(Record()); });
    connect(PlayPart, &GamePlay::MessageForPlayer, this,
        [this](const QString& text, const QString& title, MessageStyle style, const QString& details) {
            MessagesPart->Show(text, title, style, details);
        });
    connect(PlayPart, &GamePlay::BoardShown, SplashPart, &SplashScreen::HideStartHint);
    // The title names the game's file, and a new board has none until it is saved.
    connect(PlayPart, &GamePlay::BoardShown, this, [this] { setWindowTitle(QStringLiteral("Tilvane")); });
    connect(FilesPart, &GameFiles::FileNamed, this,
        [this](const QString& name) { setWindowTitle(tr("%1 \u2014 Tilvane").arg(name)); });
    // The game is kept as it is played: every move, undo and redo, and every new board.
    connect(&events, &GameEvents::Moved, SessionPart, &Session::GameChanged);
    connect(PlayPart, &GamePlay::BoardShown, SessionPart, &Session::GameChanged);
    connect(SessionPart, &Session::KeepingFailed, this, [this] {
        statusBar()->showMessage(tr("Your game cannot be kept for the next start: its folder cannot be written."));
    });
    connect(SplashPart, &SplashScreen::Ended, this, &MainWindow::OnSplashEnded);
}

// Every button, key and menu item reaches its command here.
void MainWindow::ConnectCommands()
{
    connect(ControlsPart, &PlayControls::DirectionPressed, PlayPart, &GamePlay::PlayMove);
    connect(ActionsPart, &GameActions::DirectionKeyPressed, PlayPart, &GamePlay::PlayMove);
    connect(BoardPart, &BoardView::TileClicked, PlayPart, &GamePlay::ClickTile);
    connect(ControlsPart, &PlayControls::AutoPressed, PlayPart, &GamePlay::ToggleAutoPlay);
    ActionsPart->WhenChosen(MenuCommand::New, PlayPart, [this] { PlayPart->DealAgain(); });
    ActionsPart->WhenChosen(MenuCommand::DealFromCode, PlayPart,
        [this] { AskAndDealFromCode(*this, *PlayPart, *MessagesPart); });
    ActionsPart->WhenChosen(MenuCommand::CopyDealCode, PlayPart, [this] { CopyDealCode(Record()); });
    ActionsPart->WhenChosen(MenuCommand::CopyGame, PlayPart, [this] { CopyGameLine(*PlayPart); });
    ActionsPart->WhenChosen(MenuCommand::PasteGame, PlayPart, [this] { PasteGameLine(*PlayPart, *MessagesPart); });
    ActionsPart->WhenChosen(MenuCommand::Restart, PlayPart, [this] { PlayPart->Restart(); });
    ActionsPart->WhenChosen(MenuCommand::Open, FilesPart, [this] { FilesPart->Open(); });
    ActionsPart->WhenChosen(MenuCommand::Save, FilesPart, [this] { FilesPart->Save(); });
    ActionsPart->WhenChosen(MenuCommand::About, this, [this] { ShowAboutOver(*this, SizerPart->ScaleFactor()); });
    ActionsPart->WhenChosen(MenuCommand::Exit, this, [this] { close(); });
    ActionsPart->WhenChosen(MenuCommand::Undo, PlayPart, [this] { PlayPart->Undo(); });
    ActionsPart->WhenChosen(MenuCommand::Redo, PlayPart, [this] { PlayPart->Redo(); });
    ActionsPart->WhenChosen(MenuCommand::Hint, PlayPart, [this] { PlayPart->Hint(); });
    ActionsPart->WhenChosen(MenuCommand::CustomSize, this, [this] {
        const auto deal = [this](QSize size) { PlayPart->Deal(size.width(), size.height()); };
        ShowCustomSizeOver(*this, *SessionPart, deal, SizerPart->ScaleFactor());
    });
    ActionsPart->WhenChosen(MenuCommand::Help, this, [this] { ShowHelpOver(*this); });
    ActionsPart->WhenChosen(MenuCommand::ReplayGame, this, [this] { ShowReplayOver(*this); });
    ActionsPart->WhenChosen(MenuCommand::Statistics, this, [this] {
        const QSize inPlay = Record().NumCols > 0 ? QSize(Record().NumCols, Record().NumRows) : QSize();
        ShowStatisticsOver(*this, *RecordsPart, inPlay, QString::fromStdString(DealCodeOf(Record())));
    });
    connect(ActionsPart, &GameActions::SizeChosen, PlayPart, [this](int n) { PlayPart->Deal(n, n); });
    connect(ActionsPart, &GameActions::SpeedChosen, PlayPart, &GamePlay::SetSlideStep);
    connect(ActionsPart, &GameActions::SpeedChosen, BoardPart, &BoardView::SetSlideStep);
    connect(ActionsPart, &GameActions::ShortSolutionsToggled, PlayPart, &GamePlay::FollowShortSolutions);
    connect(ActionsPart, &GameActions::LookToggled, LooksPart,
        [this](bool modern) { LooksPart->Apply(modern ? Look::Modern : Look::Classic); });

    // A session that ends may yet be cancelled, so it writes without counting as the exit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &MainWindow::RememberForNextStart);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &MainWindow::RememberAtExit);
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
    BindSettings(*SessionPart, {*ActionsPart, *PlayPart, *BoardPart, *SizerPart, *FacesPart, *this});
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
