// Form2, the Custom window: any size from 3 to 10 columns by 3 to 10 rows.
#pragma once

#include "secondary_window.h"

class Form1;
class QComboBox;
class QLabel;
class QPushButton;

class Form2 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit Form2(Form1& main);

    // Deals the chosen size on the main window.
    void StartCustomGame();

    void Form2_Load();
    void Command1_Click();

    QComboBox* Combo1 = nullptr; // the number of columns
    QLabel* Label1 = nullptr;    // the "X" between the lists
    QComboBox* Combo2 = nullptr; // the number of rows
    QPushButton* Command1 = nullptr;

private:
    Form1& Main;
};
