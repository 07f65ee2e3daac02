// SPDX-License-Identifier: GPL-3.0-or-later
// AboutWindow, the About box: the program's title, a picture, the credits and OK.
#pragma once

#include "ui/windows/secondary_window.h"

#include <array>

class DrawnPicture;
class QLineEdit;
class QPushButton;

class AboutWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* main);

    void OnOkClicked();

private:
    friend struct WidgetProbe;

    QLineEdit* Title = nullptr;
    DrawnPicture* AboutPicture = nullptr;
    std::array<QLineEdit*, 5> Credits{};
    QPushButton* OkButton = nullptr;
};
