// SPDX-License-Identifier: GPL-3.0-or-later
#include "custom_size_window.h"

#include "fonts.h"
#include "palette.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Both lists sit at the same top and size, side by side at the given left; they start empty and
// take their items in FillSizeLists.
QComboBox* MakeList(QWidget* parent, double left)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    SetDesignedFont(list, QApplication::font("QComboBox"));
    SetTwipsGeometry(list, left, 360, 855, 300);
    return list;
}

} // namespace

CustomSizeWindow::CustomSizeWindow(QWidget* owner, QSize startSize)
    : SecondaryWindow(owner, QStringLiteral("Custom"), Colours::WindowBlue)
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
    // Filled last, once both lists exist, since it reaches each of them.
    FillSizeLists(startSize);
}

void CustomSizeWindow::FillSizeLists(QSize startSize)
{
    // Each list holds the sizes 3 to 10 at indices 0 to 7, so a size's index is the size minus 3.
    for (QComboBox* list : {ColumnsList, RowsList})
        for (int n = 3; n <= 10; ++n)
            list->addItem(QString::number(n));
    // A start of 5 x 4 selects index 2 in the columns and index 1 in the rows.
    ColumnsList->setCurrentIndex(startSize.width() - 3);
    RowsList->setCurrentIndex(startSize.height() - 3);
}

// The main window shows the new board before this window goes.
void CustomSizeWindow::OnGoClicked()
{
    // Index plus 3 turns the choice back into a size: indices 2 and 1 give 5 x 4. The signal goes
    // out before close, so its receiver runs while this window is still open.
    emit SizeChosen(QSize(ColumnsList->currentIndex() + 3, RowsList->currentIndex() + 3));
    close();
}
