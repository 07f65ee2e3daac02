#include "form2.h"

#include "fonts.h"
#include "form1.h"
#include "twips.h"

#include "board.h"
#include "deal.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor WindowBlue(0, 0, 192);

QComboBox* MakeList(QWidget* parent, double left)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    SetTwipsGeometry(list, left, 360, 855, 300);
    return list;
}

} // namespace

Form2::Form2(Form1& main) : SecondaryWindow(&main, QStringLiteral("Custom"), WindowBlue), Main(main)
{
    Combo1 = MakeList(this, 720);
    Label1 = new QLabel(QStringLiteral("X"), this);
    Label1->setFont(SansFont(12, true));
    SetTwipsGeometry(Label1, 1800, 360, 255, 375);
    Combo2 = MakeList(this, 2280);
    Command1 = new QPushButton(QStringLiteral("GO"), this);
    Command1->setFont(SansFont(9.75, true));
    SetTwipsGeometry(Command1, 1680, 840, 495, 375);
    SetOuterTwips(2595, 2235, 3810, 1305);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    Form2_Load();
}

// Filled afresh on every opening, so a new Custom window always starts at 3 x 3.
void Form2::Form2_Load()
{
    Combo1->clear();
    Combo2->clear();
    for (QComboBox* list : {Combo1, Combo2})
        for (int n = 3; n <= 10; ++n)
            list->addItem(QString::number(n));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
}

// The main window shows the new board before this window goes.
void Form2::Command1_Click()
{
    StartCustomGame();
    close();
}

// SetupLayout turns auto-play off, so a timer still running from before the deal ticks in vain
// until AUTO is pressed again.
void Form2::StartCustomGame()
{
    Game& g = Main.Record();
    g.NumCols = std::int16_t(Combo1->currentIndex() + 3);
    g.NumRows = std::int16_t(Combo2->currentIndex() + 3);
    SetupLayout(g);
    NewBoard(g);
    Main.ShowBoard();
}
