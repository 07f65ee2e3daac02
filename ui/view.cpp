// The view operations through which the game core and the solver change the window.
#include "form1.h"

#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <thread>

double Form1::GetTileButtonLeft(int tile)
{
    return TwipsGeometry(Command1[tile]).left();
}

void Form1::SetTileButtonLeft(int tile, double left)
{
    const QRect before = Command1[tile]->geometry();
    SetTwipsLeft(Command1[tile], left);
    ShowStep(Command1[tile], before);
}

double Form1::GetTileButtonTop(int tile)
{
    return TwipsGeometry(Command1[tile]).top();
}

void Form1::SetTileButtonTop(int tile, double top)
{
    const QRect before = Command1[tile]->geometry();
    SetTwipsTop(Command1[tile], top);
    ShowStep(Command1[tile], before);
}

// A slide runs inside one handler and never returns to the event loop, so each step is painted
// here and now, the button and the background it uncovers, and then held on screen. A repaint
// alone takes a fraction of a millisecond, too short for the eye to follow twenty steps.
void Form1::ShowStep(QPushButton* button, const QRect& before)
{
    if (button->isVisible())
        Board->repaint(before.united(button->geometry()));
    if (StepHold.count() == 0)
        return;
    // Each step is due one hold after the previous one, so a sleep that wakes a little late is
    // made good by the next step and the slide keeps its length. A step more than two holds behind
    // starts the count afresh: it is the first of a new slide, or the machine stalled, and racing
    // to catch up would show as the tile jumping.
    const auto now = std::chrono::steady_clock::now();
    StepDue = now - StepDue > 2 * StepHold ? now + StepHold : StepDue + StepHold;
    std::this_thread::sleep_until(StepDue);
}

void Form1::ShowMoveCount(std::int16_t count)
{
    Text2->setText(QString::number(count));
    if (Text2->isVisible())
        Text2->repaint();
}

void Form1::ShowWorkingNotice()
{
    Text1->show();
    Text1->raise();
    if (Text1->isVisible())
        Text1->repaint();
}

void Form1::HideWorkingNotice()
{
    Text1->hide();
    if (isVisible())
        Board->repaint(Text1->geometry());
}

void Form1::HideSizeLabel()
{
    Label1->hide();
}

void Form1::HideTileButtons()
{
    for (QPushButton* button : Command1)
        button->hide();
}

void Form1::ResetAutoButton()
{
    COMMAND2->hide();
    COMMAND2->setText(QStringLiteral("AUTO"));
}
