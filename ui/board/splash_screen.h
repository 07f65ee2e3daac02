// SPDX-License-Identifier: GPL-3.0-or-later
// SplashScreen, what the window shows before any board: the splash picture for about two seconds,
// then, if no board has come, how to begin.
#pragma once

#include "ui/art/drawn_picture.h"
#include "ui/board/styled_control.h"

#include <QObject>
#include <QTimer>

#include <cstdint>

class QLabel;
class QWidget;

class SplashScreen : public QObject {
    Q_OBJECT

public:
    // The picture is made in `area`, beneath everything made there later, and the timer starts.
    explicit SplashScreen(QWidget& area);

    // Ticks every half second; the fourth ends the splash.
    void OnSplashTick();
    // Says how to begin, where the splash was; a board hides it.
    void ShowStartHint();
    void HideStartHint();
    // The caption the splash leaves behind, for the look to draw.
    StyledControls ControlsToStyle() const;
    // The window closes: the splash ends where it is.
    void Stop() { SplashTimer.stop(); }

signals:
    // The splash has gone, whether or not a board is up.
    void Ended();

private:
    friend struct WidgetProbe;

    DrawnPicture* SplashPicture = nullptr;
    QLabel* StartHint = nullptr;
    QTimer SplashTimer;
    std::int16_t SplashTicks = 0;
};
