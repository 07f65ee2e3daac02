// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_controls.h"

#include "control_style.h"
#include "fonts.h"
#include "palette.h"
#include "tile_slide.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

// Area is this object's Qt parent, so the controls go when it does; Slide is held by reference and
// has to outlive them.
PlayControls::PlayControls(QWidget& area, const TileSlide& slide) : QObject(&area), Area(area), Slide(slide)
{
    // The sizes set here are kept; PlaceFor later moves only the left and top of each control to
    // suit the board's size.
    SizeLabel = MakeCaption(&area, Colours::SizeYellow, 9.75);
    SetTwipsGeometry(SizeLabel, 1080, 120, 855, 255);
    MovesCaption = MakeCaption(&area, Colours::MovesGrey, 8.25);
    MovesCaption->setText(QStringLiteral("Moves:"));
    SetTwipsGeometry(MovesCaption, 2880, 120, 615, 255);
    ShowDesignedFont(MovesCaption);

    LeftButton = MakeButton(&area, "L", 840, 720, 375);
    RightButton = MakeButton(&area, "R", 1320, 720, 375);
    UpButton = MakeButton(&area, "U", 1800, 720, 375);
    DownButton = MakeButton(&area, "D", 2280, 720, 375);
    // The button starts out reading MANUAL; Enable and HideAutoButton replace that text.
    AutoButton = MakeButton(&area, "MANUAL", 2280, 2400, 1095);

    MoveCountField = MakeField(&area, Colours::MovesGrey, Colours::WindowBlue, 8.25);
    SetTwipsGeometry(MoveCountField, 3720, 120, 855, 285);
    // Best, the fewest moves that solve the board, stands under Moves in its style.
    BestCaption = MakeCaption(&area, Colours::MovesGrey, 8.25);
    BestCaption->setText(QStringLiteral("Best:"));
    BestCaption->setToolTip(QStringLiteral("The fewest moves that solve this board as it was dealt or opened"));
    SetTwipsGeometry(BestCaption, 2880, 420, 615, 255);
    ShowDesignedFont(BestCaption);
    BestField = MakeField(&area, Colours::MovesGrey, Colours::WindowBlue, 8.25);
    SetTwipsGeometry(BestField, 3720, 420, 855, 285);
    // PlaceFor never moves the notice, so it keeps this place on every board size.
    WorkingNotice = MakeField(&area, Colours::NoticeRed, Colours::NoticeLilac, 13.5);
    WorkingNotice->setFrame(false);
    WorkingNotice->setText(QStringLiteral(" WORKING!"));
    SetTwipsGeometry(WorkingNotice, 1920, 1320, 1815, 375);

    // Each lambda captures its own way, and DirectionButton picks the matching button, so every
    // arrow emits DirectionPressed with the way it shows.
    for (const SlideWay way : {SlideWay::Left, SlideWay::Right, SlideWay::Up, SlideWay::Down})
        connect(DirectionButton(way), &QPushButton::clicked, this, [this, way] { emit DirectionPressed(way); });
    connect(AutoButton, &QPushButton::clicked, this, &PlayControls::AutoPressed);
    // A count that came in while a tile was sliding reaches the field only once the slide has been
    // drawn.
    connect(&slide, &TileSlide::Drawn, this, &PlayControls::ShowPendingMoveCount);
}

// In twips throughout. The halves are exact: (cols + 1) * 180 puts AutoButton at 900 for four
// columns, where an integer (cols + 1) / 2 * 360 would put it at 720.
void PlayControls::PlaceFor(int cols, int rows)
{
    SetTwipsLeft(AutoButton, (cols + 1) * 180);
    SetTwipsTop(AutoButton, rows * 360 + 1080);
    // For a 4 by 4 board the arrows form a cross: Left at 2520 and Right at 3240 share top 1260,
    // while Up (top 900) and Down (top 1620) sit between them at 2880.
    SetTwipsLeft(LeftButton, cols * 360 + 1080);
    SetTwipsTop(LeftButton, (rows + 1) * 180 + 360);
    SetTwipsLeft(RightButton, cols * 360 + 1800);
    SetTwipsTop(RightButton, (rows + 1) * 180 + 360);
    SetTwipsLeft(UpButton, cols * 360 + 1440);
    SetTwipsTop(UpButton, (rows + 1) * 180);
    SetTwipsLeft(DownButton, cols * 360 + 1440);
    SetTwipsTop(DownButton, (rows + 1) * 180 + 720);
    // The size label's top stays at 360 on every board, and only its left follows the column
    // count.
    SetTwipsTop(SizeLabel, 360);
    SetTwipsLeft(SizeLabel, cols * 180);
    SizeLabel->setText(QStringLiteral("%1 X %2").arg(cols).arg(rows));
    ShowDesignedFont(SizeLabel);
    // The Moves and Best rows sit at tops 100 and 400 here, not the 120 and 420 the constructor
    // gave them.
    SetTwipsLeft(MovesCaption, cols * 360 + 1080);
    SetTwipsTop(MovesCaption, 100);
    SetTwipsLeft(MoveCountField, cols * 360 + 1800);
    SetTwipsTop(MoveCountField, 100);
    SetTwipsLeft(BestCaption, cols * 360 + 1080);
    SetTwipsTop(BestCaption, 400);
    SetTwipsLeft(BestField, cols * 360 + 1800);
    SetTwipsTop(BestField, 400);
}

void PlayControls::ShowForBoard()
{
    // The Best caption and field are left to ShowBestWorkingOut, and the working notice to its own
    // show and hide calls.
    for (QWidget* control : std::initializer_list<QWidget*>{
             SizeLabel, AutoButton, LeftButton, RightButton, UpButton, DownButton, MovesCaption, MoveCountField})
        control->show();
}

void PlayControls::HideForDeal()
{
    // AutoButton is not in this list; HideAutoButton hides it on its own.
    for (QWidget* control : std::initializer_list<QWidget*>{SizeLabel, LeftButton, RightButton, UpButton,
             DownButton, MovesCaption, MoveCountField, BestCaption, BestField})
        control->hide();
}

void PlayControls::HideAutoButton()
{
    AutoButton->hide();
    // The text goes back to AUTO, so the button reads AUTO when it is shown again.
    AutoButton->setText(QStringLiteral("AUTO"));
}

void PlayControls::Enable(bool moveButtons, bool autoButton, bool autoPlaying)
{
    for (QPushButton* button : {LeftButton, RightButton, UpButton, DownButton})
        button->setEnabled(moveButtons);
    AutoButton->setEnabled(autoButton);
    AutoButton->setText(autoPlaying ? QStringLiteral("MANUAL") : QStringLiteral("AUTO"));
}

// While a slide is being drawn the count is only stored, so the field changes when the tile lands
// and not before.
void PlayControls::ShowMoveCount(std::int16_t count)
{
    PendingMoveCount = count;
    if (!Slide.IsDrawing())
        ShowPendingMoveCount();
}

void PlayControls::ShowPendingMoveCount()
{
    MoveCountField->setText(QString::number(PendingMoveCount));
}

// raise puts the notice above the other children of the area, and repaint paints it at once,
// before the long work that follows can hold up the event loop.
void PlayControls::ShowWorkingNotice()
{
    WorkingNotice->show();
    WorkingNotice->raise();
    if (WorkingNotice->isVisible())
        WorkingNotice->repaint();
}

// The area is repainted at once where the notice stood, so its place is cleared without waiting
// for the event loop; this is skipped while the area is hidden.
void PlayControls::HideWorkingNotice()
{
    WorkingNotice->hide();
    if (Area.isVisible())
        Area.repaint(WorkingNotice->geometry());
}

void PlayControls::HideBest()
{
    BestCaption->hide();
    BestField->hide();
}

// The ellipsis stands until ShowBest or ShowNoBest replaces it. Resetting the tooltip undoes the
// unsolvable tip an earlier ShowNoBest may have set.
void PlayControls::ShowBestWorkingOut()
{
    BestCaption->show();
    BestField->show();
    BestField->setText(QStringLiteral("…"));
    BestField->setToolTip(BestCaption->toolTip());
}

void PlayControls::ShowBest(int moves)
{
    BestField->setText(QString::number(moves));
}

// The tooltip changes only for an unsolvable board; otherwise it keeps the caption's tip that
// ShowBestWorkingOut gave it.
void PlayControls::ShowNoBest(bool unsolvable)
{
    BestField->setText(QStringLiteral("—"));
    if (unsolvable)
        BestField->setToolTip(QStringLiteral("No moves can solve this board."));
}

// Down breaks out of the switch to the final return, so any value outside the first three cases
// also gives DownButton.
QPushButton* PlayControls::DirectionButton(SlideWay way) const
{
    switch (way) {
    case SlideWay::Left:
        return LeftButton;
    case SlideWay::Right:
        return RightButton;
    case SlideWay::Up:
        return UpButton;
    case SlideWay::Down:
        break;
    }
    return DownButton;
}
