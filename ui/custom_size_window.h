// SPDX-License-Identifier: GPL-3.0-or-later
// CustomSizeWindow, the Custom window: any size from 3 to 10 columns by 3 to 10 rows.
#pragma once

#include "secondary_window.h"

class MainWindow;
class QComboBox;
class QLabel;
class QPushButton;

class CustomSizeWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit CustomSizeWindow(MainWindow& main);

    // Deals the chosen size on the main window.
    void StartCustomGame();

    void FillSizeLists();
    void OnGoClicked();

    QComboBox* ColumnsList = nullptr; // the number of columns
    QLabel* TimesSign = nullptr;    // the "X" between the lists
    QComboBox* RowsList = nullptr; // the number of rows
    QPushButton* GoButton = nullptr;

private:
    MainWindow& Main;
};
