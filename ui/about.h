// ABOUT, the About box: the program's title, a picture, the credits and OK.
#pragma once

#include "secondary_window.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class ABOUT : public SecondaryWindow {
    Q_OBJECT

public:
    explicit ABOUT(QWidget* main);

    void Command1_Click();

    QLineEdit* Title = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLineEdit*, 5> Credits{};
    QPushButton* Command1 = nullptr;
};
