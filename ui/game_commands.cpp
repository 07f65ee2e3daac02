// Start-up, the splash timer, and the Type, Speed and Exit menu items.
#include "form1.h"

#include "board.h"
#include "deal.h"

#include <QAction>
#include <QLabel>

void Form1::Form1_Load()
{
    g.ManualMode = true;
    g.SplashTicks = 0;
    g.Speed = 4;
    Timer1.setInterval(500);
    Timer1.start();
    CaptionTiles();
}

// The splash goes on the fourth tick, about two seconds in, whether or not a board is up.
void Form1::Timer1_Timer()
{
    const std::int16_t old = g.SplashTicks;
    g.SplashTicks = std::int16_t(old + 1);
    if (old == 3) {
        Timer1.stop();
        Image1->hide();
    }
}

// The current game is dropped without a question.
void Form1::ai_size_Click(std::int16_t n)
{
    g.NumCols = n;
    g.NumRows = n;
    SetupLayout(g);
    NewBoard(g);
    ShowBoard();
}

// "X 4" is 18, not 16: every speed divides the 360-twip cell, so a slide ends on the cell.
void Form1::ai_1_Click() { ChooseSpeed(1, ai_1); }
void Form1::ai_2_Click() { ChooseSpeed(2, ai_2); }
void Form1::ai_3_Click() { ChooseSpeed(4, ai_3); }
void Form1::ai_4_Click() { ChooseSpeed(18, ai_4); }

void Form1::ChooseSpeed(std::int16_t speed, QAction* item)
{
    g.Speed = speed;
    UncheckSpeeds();
    item->setChecked(true);
}

void Form1::UncheckSpeeds()
{
    for (QAction* item : {ai_1, ai_2, ai_3, ai_4})
        item->setChecked(false);
}

void Form1::ai_exit_Click()
{
    close();
}
