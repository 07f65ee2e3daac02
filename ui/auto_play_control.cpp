// AUTO and MANUAL: the solver makes one move per Timer2 tick while the player's controls are locked.
#include "form1.h"

#include "auto_play.h"

#include <QAction>
#include <QPushButton>

#include <cmath>

// Switching off keeps the solver's progress: switched on again, it carries on where it stopped.
void Form1::COMMAND2_Click()
{
    const int interval = int(std::lround(360.0 / g.Speed));
    if (g.ManualMode) {
        DisableMenusForAuto();
        g.ManualMode = false;
        Timer2.start();
        Timer2.setInterval(interval);
        COMMAND2->setText(QStringLiteral("MANUAL"));
    } else {
        g.ManualMode = true;
        Timer2.stop();
        COMMAND2->setText(QStringLiteral("AUTO"));
        ai_save->setEnabled(true);
        EnableMoveButtons();
        EnableMenus();
    }
}

// A new board can arrive while the timer still runs (from the Custom window); its ticks must
// then do nothing until AUTO is pressed again.
void Form1::Timer2_Timer()
{
    if (!g.ManualMode)
        AutoPlayTick(g);
}

void Form1::DisableMoveButtons()
{
    for (QPushButton* button : {Command3, Command4, Command5, Command6})
        button->setEnabled(false);
}

// e&Xit and the three menus themselves stay live: the player can always leave.
void Form1::DisableMenusForAuto()
{
    DisableMoveButtons();
    for (QAction* item : {ai_1, ai_2, ai_3, ai_4})
        item->setEnabled(false);
    for (QAction* item : SizeItems())
        item->setEnabled(false);
    for (QAction* item : {ai_open, ai_save, ai_about, ai_manual})
        item->setEnabled(false);
}
