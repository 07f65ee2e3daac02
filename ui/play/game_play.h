// SPDX-License-Identifier: GPL-3.0-or-later
// GamePlay, the game in the window: the one game record, the play state, and every command that
// plays the board, whether it comes from a button, a key, a tile or the auto-play timer. It holds
// no widget: it says what happened, and the window's parts, connected in MainWindow, show it.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>
#include <QTimer>

#include "core/game.h"
#include "ui/board/slide_speeds.h"
#include "ui/play/best_moves.h"
#include "ui/play/game_events.h"
#include "ui/play/message_style.h"
#include "ui/play/move_source.h"
#include "ui/play/play_state.h"
#include "ui/play/solution_worker.h"

#include <QString>

#include <functional>

class GamePlay : public QObject {
    Q_OBJECT

public:
    // What the records say under a player's win: the time, the speed and any new record.
    using WinNotes = std::function<QString(const Game&)>;

    explicit GamePlay(QObject* parent = nullptr, WinNotes winNotes = {});

    Game& Record() { return g; }
    GameEvents& Events() { return EventHub; }
    SolutionWorker& Worker() { return Solutions; }
    // What the menu items may do as the state and the history stand: the one guard of every command.
    ActionsEnabled Allowed() const;

    // A new deal of this size; the game on the board is dropped without a question.
    void Deal(int cols, int rows);
    // File > New: a new deal of the size in play, or of 4 x 4 before any board.
    void DealAgain();
    // File > Restart: the game's start again, as it was dealt or first opened, with Moves 0.
    void Restart();
    // Shows the board in the record, laid out and dealt or read: a game the player plays.
    void ShowBoard();
    // The same for a board read from a file, which may be solved already, or one that no moves
    // can solve.
    void ShowOpenedBoard();

    // The tile beside the blank slides this way into it, unless the blank is at that edge: a
    // direction button, an arrow key or a tile click. The solves start afresh even when the
    // slide is refused: the player has taken the board back.
    void PlayMove(SlideWay way);
    // The same for `tiles` tiles in a line, each sliding this way into the blank in turn: a move
    // each, and the board is checked once, after the last, so that a line wins only as it ends.
    void PlayLine(SlideWay way, int tiles);
    void Undo();
    void Redo();
    void Hint();
    // AUTO and MANUAL. Switching off keeps the solver's progress: switched on again, it carries
    // on where it stopped.
    void ToggleAutoPlay();
    // The Move menu's "Short Solutions".
    void FollowShortSolutions(bool on);
    // The speed of slides, which auto-play's ticks follow.
    void SetSlideStep(std::int16_t twips) { SlideStep = twips; }

    // Stops every timer and the solution worker's work, as the window closes.
    void Stop();

signals:
    // A board to play: laid out, dealt, read or restarted, and now the record's.
    void BoardShown();
    // The play state entered, or the moves to undo and redo changed: what the controls around the
    // board and the menu items may do now, and whether AUTO stands for auto-play under way.
    void ControlsAllowed(const ControlsEnabled& enabled, bool autoPlaying);
    void ActionsAllowed(const ActionsEnabled& enabled);
    // A plan for AUTO or Hint is being worked out, and then no longer.
    void PlanWorking(bool busy);
    // Best for the board, and its moves once found.
    void BestChanged(BestShown shown, int moves);
    // Something the player must read before playing on: a win, the end of auto-play, a board
    // that cannot be solved.
    void MessageForPlayer(const QString& text, const QString& title, MessageStyle style, const QString& details);

private:
    friend struct WidgetProbe;

    void OnAutoPlayTick();
    void Enter(PlayState state);
    void RefreshMoveItems();
    void FinishPlayerMove();
    void AnnounceAutoPlayWin();
    // A board that no moves can solve comes only from a file; the player is told so.
    bool TellIfUnsolvable();

    GameEvents EventHub;
    Game g{EventHub};
    PlayState StateNow = PlayState::Empty;
    SolutionWorker Solutions{{}};
    MoveSource Moves{g, Solutions};
    BestMoves Best{g, Solutions};
    std::int16_t SlideStep = DefaultSlideStep;
    QTimer AutoPlayTimer;
    // The move count when auto-play last started, to tell the player how many moves it made.
    std::int16_t AutoPlayFrom = 0;
    WinNotes NotesOfWin;
};
