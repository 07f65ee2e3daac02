// Laying the window out for a board, showing the board, and switching groups of controls on and off.
#include "form1.h"

#include "fonts.h"
#include "solver_state.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

// In twips throughout. The halves are exact: (cols + 1) * 180 puts COMMAND2 at 900 for four
// columns, where an integer (cols + 1) / 2 * 360 would put it at 720.
void Form1::PlaceControls()
{
    const int cols = g.NumCols;
    const int rows = g.NumRows;
    SetTwipsLeft(COMMAND2, (cols + 1) * 180);
    SetTwipsTop(COMMAND2, rows * 360 + 1080);
    SetTwipsLeft(Command3, cols * 360 + 1080);
    SetTwipsTop(Command3, (rows + 1) * 180 + 360);
    SetTwipsLeft(Command4, cols * 360 + 1800);
    SetTwipsTop(Command4, (rows + 1) * 180 + 360);
    SetTwipsLeft(Command5, cols * 360 + 1440);
    SetTwipsTop(Command5, (rows + 1) * 180);
    SetTwipsLeft(Command6, cols * 360 + 1440);
    SetTwipsTop(Command6, (rows + 1) * 180 + 720);
    SetTwipsTop(Label1, 360);
    SetTwipsLeft(Label1, cols * 180);
    Label1->setText(QStringLiteral("%1 X %2").arg(cols).arg(rows));
    Label1->setFont(NarrowedToFit(Label1->font(), Label1->text(), Label1->contentsRect().width()));
    SetTwipsLeft(Label2, cols * 360 + 1080);
    SetTwipsTop(Label2, 100);
    SetTwipsLeft(Text2, cols * 360 + 1800);
    SetTwipsTop(Text2, 100);
}

// SetupLayout has hidden every tile button, so only the board's own tiles are shown here.
void Form1::ShowBoard()
{
    ai_save->setEnabled(true);
    ShowMoveCount(g.MoveCount);
    ResetSolver(g);
    PlaceControls();
    EnableMoveButtons();
    EnableMenus();
    for (std::int16_t row = 1; row <= g.NumRows; ++row) {
        for (std::int16_t col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            if (label == BlankLabel) {
                g.BlankCol = col;
                g.BlankRow = row;
                continue;
            }
            // A damaged saved game may hold a label that names no button; it is left off the board.
            const int k = label.TileNumber();
            if (k < 0 || k >= int(Command1.size()))
                continue;
            Command1[k]->show();
            SetTwipsLeft(Command1[k], col * CellTwips);
            SetTwipsTop(Command1[k], row * CellTwips + CellTwips);
        }
    }
    ShowPlayControls();
}

void Form1::ShowPlayControls()
{
    for (QWidget* control :
        std::initializer_list<QWidget*>{Label1, COMMAND2, Command3, Command4, Command5, Command6, Label2, Text2})
        control->show();
}

void Form1::HidePlayControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{Command3, Command4, Command5, Command6, Label2, Text2})
        control->hide();
}

void Form1::EnableMoveButtons()
{
    for (QPushButton* button : {Command3, Command4, Command5, Command6, COMMAND2}) {
        button->setEnabled(true);
        button->show();
    }
}

// Save is left to the callers: a finished board must not be saved.
void Form1::EnableMenus()
{
    for (QAction* item : {ai_1, ai_2, ai_3, ai_4})
        item->setEnabled(true);
    for (QAction* item : SizeItems())
        item->setEnabled(true);
    for (QAction* item : {ai_open, ai_about, ai_manual})
        item->setEnabled(true);
}

void Form1::CaptionTiles()
{
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[i]->setText(QString::number(i));
        Command1[i]->setFocusPolicy(Qt::NoFocus);
    }
}

// The buttons stay visible but dead; tile clicks die with them, since they test Command3.
void Form1::ShowFinished()
{
    for (QPushButton* button : {COMMAND2, Command3, Command4, Command5, Command6})
        button->setEnabled(false);
    Timer2.stop();
    ai_save->setEnabled(false);
    EnableMenus();
}
