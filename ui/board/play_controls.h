// SPDX-License-Identifier: GPL-3.0-or-later
// PlayControls, the controls around the board: the size caption, the L, R, U and D buttons, AUTO,
// Moves, Best and Time, and the working notice.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/game.h"
#include "core/history.h"
#include "ui/board/styled_control.h"
#include "ui/play/best_shown.h"
#include "ui/play/play_state.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TileSlide;

class PlayControls : public QObject {
    Q_OBJECT

public:
    // The controls are made in `area`, hidden. The move count waits for `slide` to be drawn.
    PlayControls(QWidget& area, const TileSlide& slide);

    // Places every control for a board of this size, and captions the size.
    void PlaceFor(int cols, int rows);
    // The same for the board in the record, with its move count.
    void PlaceFor(const Game& g);
    // The size caption, the direction buttons, AUTO and Moves show; Best is WorkOut's.
    void ShowForBoard();
    // The last board's controls go while a new one is dealt.
    void HideForDeal();
    // AUTO goes, captioned "AUTO" for the next board.
    void HideAutoButton();

    // The direction buttons and AUTO each live or dead, as the play state allows; AUTO captioned
    // for auto-play or not.
    void Allow(const ControlsEnabled& allowed, bool autoPlaying);

    // The count belongs to the board on screen: while a slide is drawn it still shows the moves
    // before it, and takes the new count when the tile arrives.
    void ShowMoveCount(std::int16_t count);

    void ShowWorkingNotice();
    void HideWorkingNotice();

    // Best as the play says it stands: hidden, being worked out, found, or not found.
    void ShowBestAs(BestShown shown, int moves);
    void ShowBestWorkingOut();
    void ShowBest(int moves);

    // The play clock's time; a screen reader reads it when asked, and hears of it only once final.
    void ShowTime(const QString& text, bool final);
    // The mark by the time of a game that AUTO or Hint helped, or that was restarted or opened.
    void ShowAssisted(bool assisted);

    QPushButton* DirectionButton(SlideWay way) const;
    // The controls for the look to draw.
    StyledControls ControlsToStyle() const;

signals:
    // A direction button was pressed: the tile on that side of the blank slides the button's way.
    void DirectionPressed(SlideWay way);
    void AutoPressed();

private:
    friend struct WidgetProbe;

    void ShowPendingMoveCount();
    void HideBest();
    // A board whose search failed shows no number either; one no moves can solve says so.
    void ShowNoBest(bool unsolvable);
    static void SetValueName(QWidget* field, const QString& name);

    QWidget& Area;
    const TileSlide& Slide;
    std::int16_t PendingMoveCount = 0;

    QPushButton* AutoButton = nullptr;
    QPushButton* LeftButton = nullptr;
    QPushButton* RightButton = nullptr;
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    QLineEdit* WorkingNotice = nullptr;
    QLineEdit* MoveCountField = nullptr;
    QLabel* SizeLabel = nullptr;
    QLabel* MovesCaption = nullptr;
    QLabel* BestCaption = nullptr;
    QLineEdit* BestField = nullptr;
    QLabel* TimeCaption = nullptr;
    // A label rather than a field: a field's every change is announced, ten times a second.
    QLabel* TimeField = nullptr;
    QLabel* AssistedMark = nullptr;
};
