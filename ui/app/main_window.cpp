// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/main_window.h"

#include "ui/windows/about_window.h"
#include "ui/looks/board_look.h"
#include "ui/board/board_view.h"
#include "ui/windows/custom_size_window.h"
#include "ui/art/drawn_icon.h"
#include "ui/layout/frame_fitting.h"
#include "ui/files/game_files.h"
#include "ui/board/game_actions.h"
#include "ui/play/game_play.h"
#include "ui/windows/help_window.h"
#include "ui/looks/palette.h"
#include "solver/exact/pattern_file.h"
#include "ui/board/play_controls.h"
#include "ui/windows/player_messages.h"
#include "ui/files/session.h"
#include "ui/files/setting_bindings.h"
#include "ui/board/splash_screen.h"
#include "ui/layout/twips.h"
#include "ui/layout/window_sizer.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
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

    // Only the background: the buttons inherit the rest and keep the window system's look.
    BoardArea = new QWidget(this);
    QPalette palette = BoardArea->palette();
    palette.setColor(QPalette::Window, Colours::WindowBlue);
    BoardArea->setPalette(palette);
    BoardArea->setAutoFillBackground(true);
    setCentralWidget(BoardArea);

    // Made in this order, so that the splash lies beneath everything else.
    Start = new SplashScreen(*BoardArea);
    Tiles = new BoardView(*BoardArea);
    Around = new PlayControls(*BoardArea, Tiles->Slide);
    Items = new GameActions(*this);
    Sizing = new WindowSizer(*this, *BoardArea, Tiles->Slide);
    Boxes = std::make_unique<PlayerMessages>(*this, Tiles->Slide);
    Boxes->SetExitItem(Items->ExitItem);
    Playing = new GamePlay(this);
    Kept = new Session(Record(), this);
    SavedGames = new GameFiles(*this, *Playing, *Boxes);
    Drawing = new BoardLook(*BoardArea);
    Drawing->Draw(Tiles->ControlsToStyle());
    Drawing->Draw(Around->ControlsToStyle());
    Drawing->Draw(Start->ControlsToStyle());

    ConnectGameEvents();
    ConnectCommands();

    move(TwipsToPixels(1950, logicalDpiX()), TwipsToPixels(1710, logicalDpiY()));
    Sizing->LayOutStart();
    SetShortestCacheFolder(UserCacheFolder());
}

MainWindow::~MainWindow() = default;

Game& MainWindow::Record()
{
    return Playing->Record();
}

// What the window does as the game goes: the place for any new reaction, a sound for a move say.
void MainWindow::ConnectGameEvents()
{
    GameEvents& events = Playing->Events();
    connect(&events, &GameEvents::LaidOut, this, [this](int cols, int rows) {
        Tiles->HideTiles();
        Around->HideAutoButton();
        Sizing->LayOutFor(cols, rows);
        Items->CheckSize(cols, rows);
    });
    connect(&events, &GameEvents::Dealing, Around, &PlayControls::HideForDeal);
    const auto showWorking = [this](bool busy) { busy ? Around->ShowWorkingNotice() : Around->HideWorkingNotice(); };
    connect(&events, &GameEvents::Working, this, showWorking);
    connect(Playing, &GamePlay::PlanWorking, this, showWorking);
    connect(&events, &GameEvents::Moved, this, [this](int tile, Cell from, Cell to, std::int16_t moveCount) {
        Tiles->SlideTile(tile, from, to);
        Around->ShowMoveCount(moveCount);
    });
    connect(Playing, &GamePlay::BoardShown, this, [this] {
        const Game& g = Record();
        Around->ShowMoveCount(g.MoveCount);
        Around->PlaceFor(g.NumCols, g.NumRows);
        Tiles->ShowTiles(g);
        Around->ShowForBoard();
    });
    connect(Playing, &GamePlay::ControlsAllowed, this, [this](const ControlsEnabled& allowed, bool autoPlaying) {
        Around->Enable(allowed.MoveButtons, allowed.AutoButton, autoPlaying);
    });
    connect(Playing, &GamePlay::ActionsAllowed, Items, &GameActions::Enable);
    connect(Playing, &GamePlay::BestHidden, Around, &PlayControls::HideBest);
    connect(Playing, &GamePlay::BestWorkingOut, Around, &PlayControls::ShowBestWorkingOut);
    connect(Playing, &GamePlay::BestFound, Around, &PlayControls::ShowBest);
    connect(Playing, &GamePlay::BestNotFound, Around, &PlayControls::ShowNoBest);
    connect(Playing, &GamePlay::MessageForPlayer, this,
        [this](const QString& text, const QString& title, MessageStyle style, const QString& details) {
            Boxes->Show(text, title, style, details);
        });
    connect(Playing, &GamePlay::BoardShown, Start, &SplashScreen::HideStartHint);
    // The title names the game's file, and a new board has none until it is saved.
    connect(Playing, &GamePlay::BoardShown, this, [this] { setWindowTitle(QStringLiteral("Tilvane")); });
    connect(SavedGames, &GameFiles::FileNamed, this,
        [this](const QString& name) { setWindowTitle(tr("%1 \u2014 Tilvane").arg(name)); });
    // Kept as it is played: every move, undo and redo, and every new board.
    connect(&events, &GameEvents::Moved, Kept, &Session::GameChanged);
    connect(Playing, &GamePlay::BoardShown, Kept, &Session::GameChanged);
    connect(Kept, &Session::KeepingFailed, this, [this] {
        statusBar()->showMessage(tr("Your game cannot be kept for the next start: its folder cannot be written."));
    });
    connect(Start, &SplashScreen::Ended, this, &MainWindow::OnSplashEnded);
}

// Every button, key and menu item reaches its command here.
void MainWindow::ConnectCommands()
{
    connect(Around, &PlayControls::DirectionPressed, Playing, &GamePlay::PlayMove);
    connect(Items, &GameActions::DirectionKeyPressed, Playing, &GamePlay::PlayMove);
    connect(Tiles, &BoardView::TileClicked, Playing, &GamePlay::ClickTile);
    connect(Around, &PlayControls::AutoPressed, Playing, &GamePlay::ToggleAutoPlay);
    connect(Items->UndoItem, &QAction::triggered, Playing, &GamePlay::Undo);
    connect(Items->RedoItem, &QAction::triggered, Playing, &GamePlay::Redo);
    connect(Items->HintItem, &QAction::triggered, Playing, &GamePlay::Hint);
    connect(Items, &GameActions::SizeChosen, Playing, [this](int n) { Playing->Deal(n, n); });
    connect(Items, &GameActions::SpeedChosen, Playing, &GamePlay::SetSlideStep);
    connect(Items, &GameActions::SpeedChosen, Tiles, &BoardView::SetSlideStep);
    connect(Items->ShortestItem, &QAction::toggled, Playing, &GamePlay::FollowShortest);
    connect(Items->ModernLookItem, &QAction::toggled, Drawing,
        [this](bool modern) { Drawing->Apply(modern ? Look::Modern : Look::Classic); });

    connect(Items->NewItem, &QAction::triggered, Playing, &GamePlay::DealAgain);
    connect(Items->RestartItem, &QAction::triggered, Playing, &GamePlay::Restart);
    connect(Items->OpenItem, &QAction::triggered, SavedGames, &GameFiles::Open);
    connect(Items->SaveItem, &QAction::triggered, SavedGames, &GameFiles::Save);
    connect(Items->AboutItem, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(Items->HelpAboutItem, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(Items->HelpItem, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(Items->CustomSizeItem, &QAction::triggered, this, &MainWindow::ShowCustomSize);
    connect(Items->ExitItem, &QAction::triggered, this, &MainWindow::close);

    // A session that ends may yet be cancelled, so it writes without counting as the exit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &MainWindow::RememberForNextStart);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &MainWindow::RememberAtExit);
}

void MainWindow::SetStepHold(std::chrono::microseconds hold)
{
    Tiles->SetStepHold(hold);
}

void MainWindow::SetShortestCacheFolder(std::filesystem::path folder)
{
    Playing->Worker().SetCacheFolder(std::move(folder));
}

// The game left in play comes back once the splash has gone, or the empty window says how to begin.
void MainWindow::OnSplashEnded()
{
    if (Kept->RestoreKeptGame(Record())) {
        Playing->ShowOpenedBoard();
        Kept->KeptGameShown();
    }
    if (Record().NumCols == 0)
        Start->ShowStartHint();
}

void MainWindow::RememberIn(QSettings& settings, const QString& keptGamePath)
{
    Kept->RememberIn(settings, keptGamePath);
    // As the session clears what a killed run left of the kept game, in a folder of the program's own.
    Playing->Worker().ClearKilledWrites();
    BindSettings(*Kept, {*Items, *Playing, *Tiles, *Sizing, *this});
}

void MainWindow::ShowAsLeft()
{
    Sizing->ShowAsLeft();
}

void MainWindow::RememberForNextStart()
{
    Kept->Write();
}

// The close box, e&Xit and the end of the program all come here; the first of them writes.
void MainWindow::RememberAtExit()
{
    if (std::exchange(ExitRemembered, true))
        return;
    RememberForNextStart();
}

void MainWindow::TakeLaterStart(const QString& gameFile)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!gameFile.isEmpty())
        SavedGames->OpenWhenAllowed(gameFile);
}

// One About box at a time: choosing About again brings the open one to the front.
void MainWindow::ShowAbout()
{
    AboutWindow* about = FindOpenWindow<AboutWindow>(*this);
    if (about == nullptr)
        about = new AboutWindow(this);
    about->ShowInFront(Sizing->ScaleFactor());
}

void MainWindow::ShowHelp()
{
    HelpWindow* help = FindOpenWindow<HelpWindow>(*this);
    if (help == nullptr)
        help = new HelpWindow(this);
    help->ShowInFront();
}

// An open Custom window keeps the sizes chosen in it; only a new one starts at the size last dealt
// from one.
void MainWindow::ShowCustomSize()
{
    CustomSizeWindow* custom = FindOpenWindow<CustomSizeWindow>(*this);
    if (custom == nullptr) {
        custom = NewCustomSizeWindow(*Kept, this);
        connect(custom, &CustomSizeWindow::SizeChosen, Playing, [this](QSize size) { Playing->Deal(size.width(), size.height()); });
    }
    custom->ShowInFront(Sizing->ScaleFactor());
}

bool MainWindow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handled = QMainWindow::event(event);
    // Events come while the window is still being made, before its parts are.
    if (FrameFitting::Concerns(type) && Sizing != nullptr)
        Sizing->Notice(type);
    return handled;
}

// The Custom and About windows belong to this one: the program ends with it, and they with it.
void MainWindow::closeEvent(QCloseEvent* event)
{
    RememberAtExit();
    Start->Stop();
    SavedGames->Stop();
    Playing->Stop();
    Tiles->Slide.Finish();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    QMainWindow::closeEvent(event);
}
