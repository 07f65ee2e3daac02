// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_play.h"

#include "board.h"
#include "board_view.h"
#include "deal.h"
#include "game_actions.h"
#include "game_start.h"
#include "history.h"
#include "play_controls.h"
#include "solvable.h"
#include "player_messages.h"
#include "win_details.h"

#include <cmath>

GamePlay::GamePlay(BoardView& tiles, PlayControls& controls, GameActions& actions, PlayerMessages& messages,
                   QObject* parent)
    : QObject(parent), Tiles(tiles), Controls(controls), Actions(actions), Messages(messages),
      Best(g, Shortest, controls)
{
    connect(&EventHub, &GameEvents::Moved, this, &GamePlay::RefreshMoveItems);
    connect(&EventHub, &GameEvents::Solved, this, [this] { Enter(PlayState::Finished); });
    connect(&Moves, &MoveSource::Working, this, [this](bool busy) {
        busy ? Controls.ShowWorkingNotice() : Controls.HideWorkingNotice();
    });
    connect(&AutoPlayTimer, &QTimer::timeout, this, &GamePlay::OnAutoPlayTick);
    connect(&EventHub, &GameEvents::AutoPlayDone, this, &GamePlay::AnnounceAutoPlayWin);
}

// The end of auto-play, or a hint that made the last move: only auto-play has moves to count.
void GamePlay::AnnounceAutoPlayWin()
{
    const QString details = g.ManualMode ? QString() : AutoPlayWinDetails(g.MoveCount - AutoPlayFrom);
    //: The message of the box at the end of auto-play and of a win.
    Messages.Show(tr("Completed"), tr("Auto Play"), MessageStyle::InformationOk, details);
}

void GamePlay::Deal(int cols, int rows)
{
    g.NumCols = std::int16_t(cols);
    g.NumRows = std::int16_t(rows);
    SetupLayout(g);
    NewBoard(g);
    ShowBoard();
}

void GamePlay::DealAgain()
{
    if (g.NumCols == 0)
        Deal(4, 4);
    else
        Deal(g.NumCols, g.NumRows);
}

void GamePlay::Restart()
{
    if (StateNow == PlayState::Empty || StateNow == PlayState::AutoPlaying)
        return;
    RestartFromTheStart(g);
    ShowBoard();
}

void GamePlay::ShowBoard()
{
    const Cell blank = FindTile(g, BlankLabel);
    g.BlankCol = blank.Col;
    g.BlankRow = blank.Row;
    Moves.Drop();
    Controls.ShowMoveCount(g.MoveCount);
    Controls.PlaceFor(g.NumCols, g.NumRows);
    Enter(PlayState::Playing);
    Tiles.ShowTiles(g);
    Controls.ShowForBoard();
    Best.WorkOut();
    emit BoardShown();
}

// A file may hold the goal itself: it opens as a game just won, without the congratulation.
void GamePlay::ShowOpenedBoard()
{
    ShowBoard();
    if (BoardMatchesGoal(g)) {
        g.Solved = true;
        Enter(PlayState::Finished);
    }
    TellIfUnsolvable();
}

bool GamePlay::TellIfUnsolvable()
{
    if (CanBeSolved(g))
        return false;
    Messages.Show(tr("This board cannot be solved: two of its tiles are swapped, compared with a board that can be."),
        PlayerMessages::AlertTitle(), MessageStyle::ExclamationOk);
    return true;
}

// Every state reaches every control here, and only here.
void GamePlay::Enter(PlayState state)
{
    StateNow = state;
    if (state != PlayState::AutoPlaying)
        AutoPlayTimer.stop();
    const ControlsEnabled enabled = ControlsIn(state);
    Controls.Enable(enabled.MoveButtons, enabled.AutoButton, !g.ManualMode);
    RefreshMoveItems();
}

void GamePlay::RefreshMoveItems()
{
    Actions.Enable(ActionsIn(StateNow, CanUndo(g), CanRedo(g)));
}

void GamePlay::PlayMove(SlideWay way)
{
    if (StateNow != PlayState::Playing)
        return;
    Moves.Drop();
    if (SlideIntoBlank(g, way))
        FinishPlayerMove();
}

// The clicked tile itself moves only when it is the blank's neighbour.
void GamePlay::ClickTile(int tile)
{
    const Cell cell = FindTile(g, Label::OfNumber(tile));
    if (cell.Row == g.BlankRow && cell.Col != g.BlankCol)
        PlayMove(g.BlankCol < cell.Col ? SlideWay::Left : SlideWay::Right);
    else if (cell.Col == g.BlankCol && cell.Row != g.BlankRow)
        PlayMove(g.BlankRow < cell.Row ? SlideWay::Up : SlideWay::Down);
}

// Undo is a move by hand: the solver starts afresh, and a board taken back to the goal is
// finished as the move that solves it would finish it.
void GamePlay::Undo()
{
    if (StateNow != PlayState::Playing || !CanUndo(g))
        return;
    Moves.Drop();
    UndoMove(g);
    FinishPlayerMove();
}

void GamePlay::Redo()
{
    if (StateNow != PlayState::Playing || !CanRedo(g))
        return;
    Moves.Drop();
    RedoMove(g);
    FinishPlayerMove();
}

// A hint that solves the board ends as auto-play does.
void GamePlay::Hint()
{
    if (StateNow == PlayState::Playing && !TellIfUnsolvable())
        Moves.Hint();
}

// The solve has put the window in the finished state when the message comes up.
void GamePlay::FinishPlayerMove()
{
    CheckSolved(g);
    if (g.Solved)
        Messages.Show(tr("Completed"), tr("Congratulations"), MessageStyle::ExclamationOk,
            PlayerWinDetails(g.MoveCount - g.StartMoveCount, g.StartBest));
}

void GamePlay::ToggleAutoPlay()
{
    if (g.ManualMode && TellIfUnsolvable())
        return;
    g.ManualMode = !g.ManualMode;
    if (g.ManualMode) {
        Enter(PlayState::Playing);
        return;
    }
    Enter(PlayState::AutoPlaying);
    AutoPlayFrom = g.MoveCount;
    AutoPlayTimer.start(int(std::lround(360.0 / Tiles.SlideStepTwips())));
    Moves.PrepareAutoPlay();
}

// A new board can arrive while auto-play runs (from the Custom window); it starts with auto-play
// off, and ticks already on their way do nothing. Ticks wait, too, while the plan is worked out.
void GamePlay::OnAutoPlayTick()
{
    if (!g.ManualMode)
        Moves.Tick();
}

void GamePlay::FollowShortest(bool on)
{
    Moves.FollowShortest(on);
}

void GamePlay::SetSlideStep(std::int16_t twips)
{
    Tiles.SetSlideStep(twips);
}

void GamePlay::Stop()
{
    AutoPlayTimer.stop();
    Tiles.Slide.Finish();
    // The solver's thread stops its work at once; it ends with the window.
    Moves.Drop();
    Best.Drop();
}
