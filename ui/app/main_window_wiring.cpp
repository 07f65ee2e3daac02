// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's wiring: which part listens to which, in two places, the game's events and the
// player's commands.
#include "ui/app/main_window.h"

#include "core/deal_code.h"
#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/board/play_controls.h"
#include "ui/board/splash_screen.h"
#include "ui/files/game_files.h"
#include "ui/files/session.h"
#include "ui/layout/window_sizer.h"
#include "ui/looks/board_look.h"
#include "ui/play/game_clock.h"
#include "ui/play/game_play.h"
#include "ui/play/player_input.h"
#include "ui/records/game_recorder.h"
#include "ui/records/games_keeper.h"
#include "ui/sounds/game_sounds.h"
#include "ui/windows/deal_code_dialog.h"
#include "ui/windows/game_line_clipboard.h"
#include "ui/windows/player_messages.h"
#include "ui/windows/window_openers.h"

#include <QGuiApplication>
#include <QStatusBar>

// What the window does as the game goes: the place for any new reaction; the sounds listen for themselves.
void MainWindow::ConnectGameEvents()
{
    // The game's own happenings come from this events object, while a board being shown, the plan
    // at work, what is allowed and the best score come from the play itself.
    GameEvents& events = PlayPart->Events();
    // A new layout hides the tiles and the Auto button, sizes the window for cols by rows and
    // checks the matching size in the menu; the tiles come back only when BoardShown arrives
    // below.
    connect(&events, &GameEvents::LaidOut, this, [this](int cols, int rows) {
        BoardPart->HideTiles();
        ControlsPart->HideAutoButton();
        SizerPart->LayOutFor(cols, rows);
        ActionsPart->CheckSize(cols, rows);
    });
    connect(&events, &GameEvents::Dealing, ControlsPart, &PlayControls::HideForDeal);
    // One handler serves two sources, the events' Working and the play's PlanWorking, so either of
    // them shows the working notice when busy is true and hides it when false.
    const auto showWorking = [this](bool busy) {
        busy ? ControlsPart->ShowWorkingNotice() : ControlsPart->HideWorkingNotice();
    };
    connect(&events, &GameEvents::Working, this, showWorking);
    connect(PlayPart, &GamePlay::PlanWorking, this, showWorking);
    // Each move slides the tile from its old cell to its new one and shows the count the signal
    // carries, so the count on screen changes as the slide begins.
    connect(&events, &GameEvents::Moved, this, [this](int tile, Cell from, Cell to, std::int16_t moveCount) {
        BoardPart->SlideTile(tile, from, to);
        ControlsPart->ShowMoveCount(moveCount);
    });
    // The controls are placed for the record's board before the tiles are shown and before the
    // controls themselves appear.
    connect(PlayPart, &GamePlay::BoardShown, this, [this] {
        ControlsPart->PlaceFor(Record());
        BoardPart->ShowTiles(Record());
        ControlsPart->ShowForBoard();
    });
    connect(PlayPart, &GamePlay::ControlsAllowed, ControlsPart, &PlayControls::Allow);
    connect(PlayPart, &GamePlay::ActionsAllowed, ActionsPart, &GameActions::Enable);
    connect(PlayPart, &GamePlay::BestChanged, ControlsPart, &PlayControls::ShowBestAs);
    // The clock follows the play and feeds the controls' time and assisted displays.
    const GameClock* clock = new GameClock(*PlayPart);
    connect(clock, &GameClock::TimeChanged, ControlsPart, &PlayControls::ShowTime);
    connect(clock, &GameClock::AssistedChanged, ControlsPart, &PlayControls::ShowAssisted);
    // Every game that ends is kept: solved, or left for another board.
    connect(&events, &GameEvents::Solved, RecorderPart, [this] { RecorderPart->RecordSolve(Record()); });
    connect(&events, &GameEvents::Leaving, RecorderPart, [this] { RecorderPart->RecordIfUnfinished(Record()); });
    connect(PlayPart, &GamePlay::MessageForPlayer, this,
        [this](const QString& text, const QString& title, MessageStyle style, const QString& details) {
            // Only a Replay or Review answer opens the replay window on this game; Review opens it
            // at the review, Replay at watching.
            const MessageAnswer answer = MessagesPart->Show(text, title, style, details);
            if (answer == MessageAnswer::Replay || answer == MessageAnswer::Review)
                ShowReplayOver(*this, ReplayGameOf(Record()),
                    answer == MessageAnswer::Review ? ReplayOpening::Review : ReplayOpening::Watch);
        });
    connect(PlayPart, &GamePlay::BoardShown, SplashPart, &SplashScreen::HideStartHint);
    // The title names the game's file, and a new board has none until it is saved.
    connect(PlayPart, &GamePlay::BoardShown, this, [this] { setWindowTitle(QStringLiteral("Tilvane")); });
    // A named file gives a title such as "game.puz — Tilvane"; a new board puts back the plain
    // title above until it is saved.
    connect(FilesPart, &GameFiles::FileNamed, this,
        [this](const QString& name) { setWindowTitle(tr("%1 \u2014 Tilvane").arg(name)); });
    // The game is kept as it is played: every move, undo and redo, and every new board.
    connect(&events, &GameEvents::Moved, SessionPart, &Session::GameChanged);
    connect(PlayPart, &GamePlay::BoardShown, SessionPart, &Session::GameChanged);
    // With no timeout given, the message stays in the status bar until another replaces it.
    connect(SessionPart, &Session::KeepingFailed, this, [this] {
        statusBar()->showMessage(tr("Your game cannot be kept for the next start: its folder cannot be written."));
    });
    // OnSplashEnded restores the kept game, or shows the start hint when no board has columns.
    connect(SplashPart, &SplashScreen::Ended, this, &MainWindow::OnSplashEnded);
}

// Every button, key and menu item reaches its command here.
void MainWindow::ConnectCommands()
{
    // The direction buttons reach the play directly, while arrow keys, tile clicks and hovers pass
    // through the player input first.
    connect(ControlsPart, &PlayControls::DirectionPressed, PlayPart, &GamePlay::PlayMove);
    connect(ActionsPart, &GameActions::DirectionKeyPressed, InputPart, &PlayerInput::PressArrow);
    connect(BoardPart, &BoardView::TileClicked, InputPart, &PlayerInput::ClickTile);
    connect(BoardPart, &BoardView::TileHovered, InputPart, &PlayerInput::HoverTile);
    connect(ControlsPart, &PlayControls::AutoPressed, PlayPart, &GamePlay::ToggleAutoPlay);
    ActionsPart->WhenChosen(MenuCommand::New, PlayPart, [this] { PlayPart->DealAgain(); });
    ActionsPart->WhenChosen(MenuCommand::DealFromCode, PlayPart,
        [this] { AskAndDealFromCode(*this, *PlayPart, *MessagesPart); });
    ActionsPart->WhenChosen(MenuCommand::CopyDealCode, PlayPart, [this] { CopyDealCode(Record()); });
    ActionsPart->WhenChosen(MenuCommand::CopyGame, PlayPart, [this] { CopyGameLine(*PlayPart); });
    ActionsPart->WhenChosen(MenuCommand::PasteGame, PlayPart,
        [this] { PasteGameLine(*this, *PlayPart, *MessagesPart); });
    ActionsPart->WhenChosen(MenuCommand::Restart, PlayPart, [this] { PlayPart->Restart(); });
    ActionsPart->WhenChosen(MenuCommand::Open, FilesPart, [this] { FilesPart->Open(); });
    ActionsPart->WhenChosen(MenuCommand::Save, FilesPart, [this] { FilesPart->Save(); });
    // The About and Custom Size windows are given the sizer's scale factor, so they open at the
    // scale the window is drawn at.
    ActionsPart->WhenChosen(MenuCommand::About, this, [this] { ShowAboutOver(*this, SizerPart->ScaleFactor()); });
    // Exit only closes the window, so closeEvent remembers the game and stops the parts just as
    // the close box does.
    ActionsPart->WhenChosen(MenuCommand::Exit, this, [this] { close(); });
    ActionsPart->WhenChosen(MenuCommand::Undo, PlayPart, [this] { PlayPart->Undo(); });
    ActionsPart->WhenChosen(MenuCommand::Redo, PlayPart, [this] { PlayPart->Redo(); });
    ActionsPart->WhenChosen(MenuCommand::Hint, PlayPart, [this] { PlayPart->Hint(); });
    ActionsPart->WhenChosen(MenuCommand::CustomSize, this, [this] {
        // A custom size deals width by height; the menu's square sizes come through SizeChosen
        // below as n by n.
        const auto deal = [this](QSize size) { PlayPart->Deal(size.width(), size.height()); };
        ShowCustomSizeOver(*this, *SessionPart, deal, SizerPart->ScaleFactor());
    });
    ActionsPart->WhenChosen(MenuCommand::Help, this, [this] { ShowHelpOver(*this); });
    ActionsPart->WhenChosen(MenuCommand::ReplayGame, this, [this] { ShowReplayOver(*this); });
    ActionsPart->WhenChosen(MenuCommand::Statistics, this, [this] {
        // With no board dealt, NumCols is 0 and the statistics get an empty QSize, with the
        // record's deal code alongside.
        const QSize inPlay = Record().NumCols > 0 ? QSize(Record().NumCols, Record().NumRows) : QSize();
        ShowStatisticsOver(*this, *RecordsPart, inPlay, QString::fromStdString(DealCodeOf(Record())));
    });
    connect(ActionsPart, &GameActions::SizeChosen, PlayPart, [this](int n) { PlayPart->Deal(n, n); });
    // The speed goes to both the play and the board, so both use the same slide step.
    connect(ActionsPart, &GameActions::SpeedChosen, PlayPart, &GamePlay::SetSlideStep);
    connect(ActionsPart, &GameActions::SpeedChosen, BoardPart, &BoardView::SetSlideStep);
    connect(ActionsPart, &GameActions::ShortSolutionsToggled, PlayPart, &GamePlay::FollowShortSolutions);
    connect(ActionsPart, &GameActions::LookToggled, LooksPart,
        [this](bool modern) { LooksPart->Apply(modern ? Look::Modern : Look::Classic); });
    connect(ActionsPart, &GameActions::SoundToggled, SoundsPart, &GameSounds::SetOn);

    // A session that ends may yet be cancelled, so it writes without counting as the exit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &MainWindow::RememberForNextStart);
    // Quitting after the close box writes nothing more: RememberAtExit writes only the first time,
    // through the ExitRemembered flag.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &MainWindow::RememberAtExit);
}
