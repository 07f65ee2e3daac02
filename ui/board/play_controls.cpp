// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/play_controls.h"

#include "ui/board/tile_slide.h"
#include "ui/layout/fonts.h"
#include "ui/layout/twips.h"
#include "ui/looks/control_style.h"
#include "ui/looks/palette.h"
#include "ui/play/game_clock.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace {

//: The button that hands the board to the computer. Short, in capitals.
QString AutoCaption()
{
    return PlayControls::tr("AUTO");
}
//: The button that takes the board back from the computer. Short, in capitals.
QString ManualCaption()
{
    return PlayControls::tr("MANUAL");
}

// What AUTO and MANUAL do, for a screen reader, which reads the caption's capitals letter by letter.
QString AutoButtonName(bool autoPlaying)
{
    return autoPlaying ? PlayControls::tr("Manual play: stop the computer")
                       : PlayControls::tr("Auto-play: let the computer finish");
}

// The time is read by a screen reader when asked: its name says what it is, its description the
// time at that moment, so the ten changes a second send nothing.
class TimeReadout : public QAccessibleWidget {
public:
    explicit TimeReadout(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description || kind == QAccessible::Value)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// WORKING! is a notice, not a field to edit: a screen reader hears it as a status. The time is a
// readout.
QAccessibleInterface* NoticeOrTimeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit") && object->objectName() == QLatin1String("WorkingNotice"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String("TimeField"))
        return new TimeReadout(static_cast<QWidget*>(object));
    return nullptr;
}

// The time in the Moves field's colours and font, on a label whose text changes announce nothing.
QLabel* MakeTimeField(QWidget* area)
{
    auto* field = new QLabel(area);
    field->setObjectName(QStringLiteral("TimeField"));
    SetDesignedFont(field, SansFont(8.25, true));
    SetColours(field, Colours::MovesGrey, Colours::WindowBlue);
    field->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    field->setIndent(2);
    field->hide();
    return field;
}

} // namespace

PlayControls::PlayControls(QWidget& area, const TileSlide& slide) : QObject(&area), Area(area), Slide(slide)
{
    SizeLabel = MakeCaption(&area, Colours::SizeYellow, 9.75);
    SetTwipsGeometry(SizeLabel, 1080, 120, 855, 255);
    MovesCaption = MakeCaption(&area, Colours::MovesGrey, 8.25);
    MovesCaption->setText(tr("Moves:"));
    SetTwipsGeometry(MovesCaption, 2880, 120, 615, 255);
    ShowDesignedFont(MovesCaption);

    //: One letter on a small button: slides the tile beside the empty cell left.
    LeftButton = MakeButton(&area, tr("L"), 840, 720, 375);
    //: One letter on a small button: slides the tile beside the empty cell right.
    RightButton = MakeButton(&area, tr("R"), 1320, 720, 375);
    //: One letter on a small button: slides the tile beside the empty cell up.
    UpButton = MakeButton(&area, tr("U"), 1800, 720, 375);
    //: One letter on a small button: slides the tile beside the empty cell down.
    DownButton = MakeButton(&area, tr("D"), 2280, 720, 375);
    AutoButton = MakeButton(&area, ManualCaption(), 2280, 2400, 1095);

    MoveCountField = MakeField(&area, Colours::MovesGrey, Colours::WindowBlue, 8.25);
    SetTwipsGeometry(MoveCountField, 3720, 120, 855, 285);
    // Best, the fewest moves that solve the board, stands under Moves in its style.
    BestCaption = MakeCaption(&area, Colours::MovesGrey, 8.25);
    //: Caption of the fewest moves that solve the board, beside the move count.
    BestCaption->setText(tr("Best:"));
    BestCaption->setToolTip(tr("The fewest moves that solve this board as it was dealt or opened"));
    SetTwipsGeometry(BestCaption, 2880, 420, 615, 255);
    ShowDesignedFont(BestCaption);
    BestField = MakeField(&area, Colours::MovesGrey, Colours::WindowBlue, 8.25);
    SetTwipsGeometry(BestField, 3720, 420, 855, 285);
    WorkingNotice = MakeField(&area, Colours::NoticeRed, Colours::NoticeLilac, 13.5);
    WorkingNotice->setFrame(false);
    //: Shown in large capitals while the computer works out its moves.
    WorkingNotice->setText(QLatin1Char(' ') + tr("WORKING!"));
    SetTwipsGeometry(WorkingNotice, 1920, 1320, 1815, 375);
    // Time stands in Moves' column, level with AUTO under the board.
    TimeCaption = MakeCaption(&area, Colours::MovesGrey, 8.25);
    //: Caption of the play clock's time, which starts at the first move and stops at the solve.
    TimeCaption->setText(tr("Time:"));
    SetTwipsGeometry(TimeCaption, 2880, 1125, 600, 255);
    ShowDesignedFont(TimeCaption);
    TimeField = MakeTimeField(&area);
    SetTwipsGeometry(TimeField, 3495, 1125, 960, 285);
    AssistedMark = MakeCaption(&area, Colours::MovesGrey, 8.25);
    AssistedMark->setText(QStringLiteral("*"));
    AssistedMark->setAlignment(Qt::AlignCenter);
    SetTwipsGeometry(AssistedMark, 2760, 1125, 120, 255);
    ShowDesignedFont(AssistedMark);

    LeftButton->setAccessibleName(tr("Slide left"));
    RightButton->setAccessibleName(tr("Slide right"));
    UpButton->setAccessibleName(tr("Slide up"));
    DownButton->setAccessibleName(tr("Slide down"));
    for (QPushButton* button : {LeftButton, RightButton, UpButton, DownButton})
        button->setAccessibleDescription(tr("Slides the tile beside the empty cell into it"));
    AutoButton->setAccessibleName(AutoButtonName(true));
    SizeLabel->setAccessibleDescription(tr("Board size"));
    // Values a screen reader says with what they are: "Moves: 12". Each change is announced.
    MoveCountField->setAccessibleName(tr("Moves: %1").arg(0));
    BestField->setAccessibleName(tr("Best: not known"));
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NoticeOrTimeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    WorkingNotice->setObjectName(QStringLiteral("WorkingNotice"));
    // The field's first change already made it an editable text; made again, it is the status.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(WorkingNotice))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    WorkingNotice->setAccessibleName(tr("Working out the moves"));
    // The time, too, may have been given the default interface before the factory was there.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(TimeField))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    //: The play clock's name for a screen reader, which reads the time after it.
    TimeField->setAccessibleName(tr("Time"));
    TimeField->setText(GameClock::RunningText(0));
    //: A screen reader's name for the "*" by the time.
    AssistedMark->setAccessibleName(tr("Assisted"));
    AssistedMark->setToolTip(tr("Assisted: AUTO or Hint moved, or the game was restarted or opened"));
    AssistedMark->setAccessibleDescription(AssistedMark->toolTip());

    for (const SlideWay way : {SlideWay::Left, SlideWay::Right, SlideWay::Up, SlideWay::Down})
        connect(DirectionButton(way), &QPushButton::clicked, this, [this, way] { emit DirectionPressed(way); });
    connect(AutoButton, &QPushButton::clicked, this, &PlayControls::AutoPressed);
    connect(&slide, &TileSlide::Drawn, this, &PlayControls::ShowPendingMoveCount);
}

// In twips throughout. The halves are exact: (cols + 1) * 180 puts AutoButton at 900 for four
// columns, where an integer (cols + 1) / 2 * 360 would put it at 720.
void PlayControls::PlaceFor(int cols, int rows)
{
    SetTwipsLeft(AutoButton, (cols + 1) * 180);
    SetTwipsTop(AutoButton, rows * 360 + 1080);
    SetTwipsLeft(LeftButton, cols * 360 + 1080);
    SetTwipsTop(LeftButton, (rows + 1) * 180 + 360);
    SetTwipsLeft(RightButton, cols * 360 + 1800);
    SetTwipsTop(RightButton, (rows + 1) * 180 + 360);
    SetTwipsLeft(UpButton, cols * 360 + 1440);
    SetTwipsTop(UpButton, (rows + 1) * 180);
    SetTwipsLeft(DownButton, cols * 360 + 1440);
    SetTwipsTop(DownButton, (rows + 1) * 180 + 720);
    SetTwipsTop(SizeLabel, 360);
    SetTwipsLeft(SizeLabel, cols * 180);
    //: The board size caption over the board, columns by rows: "4 X 4". "X" stands for "by".
    SizeLabel->setText(tr("%1 X %2").arg(cols).arg(rows));
    ShowDesignedFont(SizeLabel);
    SetTwipsLeft(MovesCaption, cols * 360 + 1080);
    SetTwipsTop(MovesCaption, 100);
    SetTwipsLeft(MoveCountField, cols * 360 + 1800);
    SetTwipsTop(MoveCountField, 100);
    SetTwipsLeft(BestCaption, cols * 360 + 1080);
    SetTwipsTop(BestCaption, 400);
    SetTwipsLeft(BestField, cols * 360 + 1800);
    SetTwipsTop(BestField, 400);
    // AUTO's right edge, at (cols + 1) * 180 + 1095, stays left of the mark from two columns up.
    SetTwipsLeft(AssistedMark, cols * 360 + 960);
    SetTwipsTop(AssistedMark, rows * 360 + 1125);
    SetTwipsLeft(TimeCaption, cols * 360 + 1080);
    SetTwipsTop(TimeCaption, rows * 360 + 1125);
    SetTwipsLeft(TimeField, cols * 360 + 1695);
    SetTwipsTop(TimeField, rows * 360 + 1125);
}

void PlayControls::ShowForBoard()
{
    for (QWidget* control : std::initializer_list<QWidget*>{SizeLabel, AutoButton, LeftButton, RightButton, UpButton,
             DownButton, MovesCaption, MoveCountField, TimeCaption, TimeField})
        control->show();
}

void PlayControls::HideForDeal()
{
    for (QWidget* control : std::initializer_list<QWidget*>{SizeLabel, LeftButton, RightButton, UpButton, DownButton,
             MovesCaption, MoveCountField, BestCaption, BestField, TimeCaption, TimeField, AssistedMark})
        control->hide();
}

void PlayControls::HideAutoButton()
{
    AutoButton->hide();
    AutoButton->setText(AutoCaption());
    AutoButton->setAccessibleName(AutoButtonName(false));
}

void PlayControls::Allow(const ControlsEnabled& allowed, bool autoPlaying)
{
    for (QPushButton* button : {LeftButton, RightButton, UpButton, DownButton})
        button->setEnabled(allowed.MoveButtons);
    AutoButton->setEnabled(allowed.AutoButton);
    AutoButton->setText(autoPlaying ? ManualCaption() : AutoCaption());
    AutoButton->setAccessibleName(AutoButtonName(autoPlaying));
}

void PlayControls::ShowMoveCount(std::int16_t count)
{
    PendingMoveCount = count;
    if (!Slide.IsDrawing())
        ShowPendingMoveCount();
}

void PlayControls::ShowPendingMoveCount()
{
    MoveCountField->setText(QString::number(PendingMoveCount));
    SetValueName(MoveCountField, tr("Moves: %1").arg(PendingMoveCount));
}

void PlayControls::ShowWorkingNotice()
{
    WorkingNotice->show();
    WorkingNotice->raise();
    if (WorkingNotice->isVisible())
        WorkingNotice->repaint();
}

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

void PlayControls::ShowBestWorkingOut()
{
    BestCaption->show();
    BestField->show();
    BestField->setText(QStringLiteral("…"));
    SetValueName(BestField, tr("Best: being worked out"));
    BestField->setToolTip(BestCaption->toolTip());
}

void PlayControls::ShowBest(int moves)
{
    BestField->setText(QString::number(moves));
    SetValueName(BestField, tr("Best: %1").arg(moves));
}

void PlayControls::ShowNoBest(bool unsolvable)
{
    BestField->setText(QStringLiteral("—"));
    SetValueName(BestField, unsolvable ? tr("Best: no moves can solve this board") : tr("Best: not known"));
    if (unsolvable)
        BestField->setToolTip(tr("No moves can solve this board."));
}

// The name carries the value, so that a screen reader announces the change as the player's
// move lands, not only when the focus comes by.
void PlayControls::SetValueName(QWidget* field, const QString& name)
{
    if (field->accessibleName() == name)
        return;
    field->setAccessibleName(name);
    QAccessibleValueChangeEvent changed(field, name);
    QAccessible::updateAccessibility(&changed);
}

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

StyledControls PlayControls::ControlsToStyle() const
{
    StyledControls controls;
    for (QWidget* button : {LeftButton, RightButton, UpButton, DownButton, AutoButton})
        controls.push_back({button, ControlPart::Button});
    for (QWidget* caption :
        std::initializer_list<QWidget*>{SizeLabel, MovesCaption, BestCaption, TimeCaption, AssistedMark})
        controls.push_back({caption, ControlPart::Caption});
    controls.push_back({MoveCountField, ControlPart::Field});
    controls.push_back({BestField, ControlPart::Field});
    controls.push_back({TimeField, ControlPart::Readout});
    controls.push_back({WorkingNotice, ControlPart::Notice});
    return controls;
}

void PlayControls::ShowBestAs(BestShown shown, int moves)
{
    switch (shown) {
    case BestShown::None:
        return HideBest();
    case BestShown::WorkingOut:
        return ShowBestWorkingOut();
    case BestShown::Found:
        return ShowBest(moves);
    case BestShown::NotFound:
        return ShowNoBest(false);
    case BestShown::Unsolvable:
        return ShowNoBest(true);
    }
}

// The label's own change announces nothing, as it has a name; only the final time is told.
void PlayControls::ShowTime(const QString& text, bool final)
{
    TimeField->setText(text);
    if (!final)
        return;
    QAccessibleEvent stopped(TimeField, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&stopped);
}

void PlayControls::ShowAssisted(bool assisted)
{
    AssistedMark->setVisible(assisted);
}

void PlayControls::PlaceFor(const Game& g)
{
    ShowMoveCount(g.MoveCount);
    PlaceFor(g.NumCols, g.NumRows);
}
