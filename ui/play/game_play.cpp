// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/game_play.h"

#include "core/board.h"
#include "core/deal.h"
#include "core/game_start.h"
#include "core/history.h"
#include "core/solvable.h"
#include "ui/windows/win_details.h"

#include <cmath>

GamePlay::GamePlay(QObject* parent, WinNotes winNotes) : QObject(parent), NotesOfWin(std::move(winNotes))
{
    connect(&EventHub, &GameEvents::Moved, this, &GamePlay::RefreshMoveItems);
    connect(&EventHub, &GameEvents::Solved, this, [this] { Enter(PlayState::Finished); });
    connect(&Moves, &MoveSource::Working, this, &GamePlay::PlanWorking);
    connect(&AutoPlayTimer, &QTimer::timeout, this, &GamePlay::OnAutoPlayTick);
    connect(&EventHub, &GameEvents::AutoPlayDone, this, &GamePlay::AnnounceAutoPlayWin);
    connect(&Best, &BestMoves::Changed, this, &GamePlay::BestChanged);
}

// The end of auto-play, or a hint that made the last move: each says who made the moves.
void GamePlay::AnnounceAutoPlayWin()
{
    const QString details = g.ManualMode ? HintWinDetails(g.MoveCount - g.StartMoveCount)
                                         : AutoPlayWinDetails(g.MoveCount - AutoPlayFrom);
    //: The message of the box at the end of auto-play and of a win.
    emit MessageForPlayer(tr("Completed"), tr("Auto Play"), MessageStyle::ComputerWon, details);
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
    if (!Allowed().Restart)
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
    Enter(PlayState::Playing);
    emit BoardShown();
    Best.WorkOut();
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
    emit MessageForPlayer(
        tr("This board cannot be solved: two of its tiles are swapped, compared with a board that can be."),
        AlertTitle(), MessageStyle::ExclamationOk, QString());
    return true;
}

// Every state reaches every control here, and only here.
void GamePlay::Enter(PlayState state)
{
    StateNow = state;
    if (state != PlayState::AutoPlaying)
        AutoPlayTimer.stop();
    emit ControlsAllowed(ControlsIn(state), !g.ManualMode);
    RefreshMoveItems();
}

ActionsEnabled GamePlay::Allowed() const
{
    return ActionsIn(StateNow, CanUndo(g), CanRedo(g), g.HasDealCode);
}

void GamePlay::RefreshMoveItems()
{
    emit ActionsAllowed(Allowed());
}

void GamePlay::PlayMove(SlideWay way)
{
    PlayLine(way, 1);
}

// The board is checked once the line has slid, so that its win, its message and its record come once.
void GamePlay::PlayLine(SlideWay way, int tiles)
{
    if (!ControlsIn(StateNow).MoveButtons)
        return;
    Moves.Drop();
    int moved = 0;
    while (moved < tiles && SlideIntoBlank(g, way))
        ++moved;
    if (moved > 0)
        FinishPlayerMove();
}

// Undo is a move by hand: the solver starts afresh, and a board taken back to the goal is
// finished as the move that solves it would finish it.
void GamePlay::Undo()
{
    if (!Allowed().Undo)
        return;
    Moves.Drop();
    UndoMove(g);
    FinishPlayerMove();
}

void GamePlay::Redo()
{
    if (!Allowed().Redo)
        return;
    Moves.Drop();
    RedoMove(g);
    FinishPlayerMove();
}

// A hint that solves the board ends as auto-play does.
void GamePlay::Hint()
{
    if (Allowed().Hint && !TellIfUnsolvable())
        Moves.Hint();
}

// The solve has put the window in the finished state when the message comes up.
void GamePlay::FinishPlayerMove()
{
    CheckSolved(g);
    if (!g.Solved)
        return;
    QString details = PlayerWinDetails(g.MoveCount - g.StartMoveCount, g.StartBest);
    if (NotesOfWin)
        details += QLatin1Char('\n') + NotesOfWin(g);
    emit MessageForPlayer(tr("Completed"), tr("Congratulations"), MessageStyle::PlayerWon, details);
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
    AutoPlayTimer.start(int(std::lround(360.0 / SlideStep)));
    Moves.PrepareAutoPlay();
}

// A new board can arrive while auto-play runs (from the Custom window); it starts with auto-play
// off, and ticks already on their way do nothing. Ticks wait, too, while the plan is worked out.
void GamePlay::OnAutoPlayTick()
{
    if (!g.ManualMode)
        Moves.Tick();
}

void GamePlay::FollowShortSolutions(bool on)
{
    Moves.FollowShortSolutions(on);
}

void GamePlay::Stop()
{
    AutoPlayTimer.stop();
    // The solver's thread stops its work at once; it ends with the window.
    Moves.Drop();
    Best.Drop();
}
