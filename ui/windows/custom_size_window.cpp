// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/custom_size_window.h"

#include "ui/layout/fonts.h"
#include "ui/layout/twips.h"
#include "ui/looks/control_style.h"
#include "ui/looks/palette.h"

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

// A caption over its list in the colours of the main window's "Moves:", readable on the blue;
// its access key gives the list the focus.
QLabel* MakeListCaption(QWidget* parent, const QString& text, QComboBox* list)
{
    QLabel* caption = MakeCaption(parent, Colours::MovesGrey, 8.25);
    caption->setText(text);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    caption->setBuddy(list);
    SetTwipsGeometry(caption, TwipsGeometry(list).left(), 60, 855, 285);
    caption->show();
    return caption;
}

} // namespace

CustomSizeWindow::CustomSizeWindow(QWidget* owner, QSize startSize)
    : SecondaryWindow(owner, tr("Custom"), Colours::WindowBlue)
{
    ColumnsList = MakeList(this, 720);
    //: Above the list of how many columns the Custom board has.
    ColumnsCaption = MakeListCaption(this, tr("&Columns"), ColumnsList);
    //: The multiplication sign between the columns and the rows of a board size.
    TimesSign = MakeCaption(this, Colours::SizeYellow, 12);
    TimesSign->setText(tr("\u00D7"));
    TimesSign->setAlignment(Qt::AlignCenter);
    SetTwipsGeometry(TimesSign, 1755, 330, 345, 375);
    TimesSign->show();
    RowsList = MakeList(this, 2280);
    //: Above the list of how many rows the Custom board has.
    RowsCaption = MakeListCaption(this, tr("&Rows"), RowsList);
    //: The button that lays out the chosen board; short, in capitals.
    GoButton = new QPushButton(tr("GO"), this);
    SetDesignedFont(GoButton, SansFont(9.75, true));
    SetTwipsGeometry(GoButton, 1680, 840, 495, 375);
    SetEnterButton(GoButton);
    SetOuterTwips(3810, 1305);

    connect(GoButton, &QPushButton::clicked, this, &CustomSizeWindow::OnGoClicked);
    FillSizeLists(startSize);
}

void CustomSizeWindow::FillSizeLists(QSize startSize)
{
    for (QComboBox* list : {ColumnsList, RowsList})
        for (int n = 3; n <= 10; ++n)
            list->addItem(QString::number(n));
    ColumnsList->setCurrentIndex(startSize.width() - 3);
    RowsList->setCurrentIndex(startSize.height() - 3);
}

// The main window shows the new board before this window goes.
void CustomSizeWindow::OnGoClicked()
{
    emit SizeChosen(QSize(ColumnsList->currentIndex() + 3, RowsList->currentIndex() + 3));
    close();
}
