// SPDX-License-Identifier: GPL-3.0-or-later
// CustomSizeWindow, the Custom window: any size from 3 to 10 columns by 3 to 10 rows.
#pragma once

#include "ui/windows/secondary_window.h"

class QComboBox;
class QLabel;
class QPushButton;

class CustomSizeWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The lists start at the size given, the one last dealt from a Custom window.
    CustomSizeWindow(QWidget* owner, QSize startSize);

    void OnGoClicked();

signals:
    // GO: the columns and rows chosen, for the main window to deal.
    void SizeChosen(QSize size);

private:
    friend struct WidgetProbe;

    void FillSizeLists(QSize startSize);

    QLabel* ColumnsCaption = nullptr;
    QComboBox* ColumnsList = nullptr; // the number of columns
    QLabel* TimesSign = nullptr;      // the "×" between the lists
    QLabel* RowsCaption = nullptr;
    QComboBox* RowsList = nullptr; // the number of rows
    QPushButton* GoButton = nullptr;
};
