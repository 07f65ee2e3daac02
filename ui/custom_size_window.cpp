// SPDX-License-Identifier: GPL-3.0-or-later
#include "custom_size_window.h"

#include "fonts.h"
#include "palette.h"
#include "main_window.h"
#include "twips.h"

#include "board.h"
#include "deal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QComboBox* MakeList(QWidget* parent, double left)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    SetDesignedFont(list, QApplication::font("QComboBox"));
    SetTwipsGeometry(list, left, 360, 855, 300);
    return list;
}

} // namespace

CustomSizeWindow::CustomSizeWindow(MainWindow& main) : SecondaryWindow(&main, QStringLiteral("Custom"), Colours::WindowBlue), Main(main)
{
    ColumnsList = MakeList(this, 720);
    TimesSign = new QLabel(QStringLiteral("X"), this);
    SetDesignedFont(TimesSign, SansFont(12, true));
    SetTwipsGeometry(TimesSign, 1800, 360, 255, 375);
    RowsList = MakeList(this, 2280);
    GoButton = new QPushButton(QStringLiteral("GO"), this);
    SetDesignedFont(GoButton, SansFont(9.75, true));
    SetTwipsGeometry(GoButton, 1680, 840, 495, 375);
    SetEnterButton(GoButton);
    SetOuterTwips(3810, 1305);

    connect(GoButton, &QPushButton::clicked, this, &CustomSizeWindow::OnGoClicked);
    FillSizeLists();
}

// Filled afresh on every opening, so a new Custom window starts at the size last dealt from one.
void CustomSizeWindow::FillSizeLists()
{
    ColumnsList->clear();
    RowsList->clear();
    for (QComboBox* list : {ColumnsList, RowsList})
        for (int n = 3; n <= 10; ++n)
            list->addItem(QString::number(n));
    const QSize last = Main.Remembered.CustomSize;
    ColumnsList->setCurrentIndex(last.width() - 3);
    RowsList->setCurrentIndex(last.height() - 3);
}

// The main window shows the new board before this window goes.
void CustomSizeWindow::OnGoClicked()
{
    StartCustomGame();
    close();
}

// SetupLayout turns auto-play off, so a timer still running from before the deal ticks in vain
// until AUTO is pressed again.
void CustomSizeWindow::StartCustomGame()
{
    Game& g = Main.Record();
    g.NumCols = std::int16_t(ColumnsList->currentIndex() + 3);
    g.NumRows = std::int16_t(RowsList->currentIndex() + 3);
    Main.Remembered.CustomSize = QSize(g.NumCols, g.NumRows);
    SetupLayout(g);
    NewBoard(g);
    Main.ShowBoard();
}
