// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/splash_screen.h"

#include "ui/art/drawn_picture.h"
#include "ui/art/splash_art.h"
#include "ui/layout/twips.h"
#include "ui/looks/control_style.h"
#include "ui/looks/palette.h"

#include <QLabel>

// Parented to `area`, the splash goes with it; the picture is made before the hint, so the hint,
// made later, stands above it.
SplashScreen::SplashScreen(QWidget& area) : QObject(&area)
{
    SplashPicture = new DrawnPicture(&area, SplashDesignSize, PaintSplash);
    SetTwipsGeometry(SplashPicture, 840, 480, 4305, 2775);
    // Where the splash was, for the window the splash leaves empty: how to begin.
    StartHint = MakeCaption(&area, Colours::SizeYellow, 9.75);
    StartHint->setText(tr("Choose a board from the Type menu."));
    StartHint->setAlignment(Qt::AlignCenter);
    StartHint->setWordWrap(true);
    SetTwipsGeometry(StartHint, 840, 1320, 4305, 600);

    // The timer fires at 500, 1000, 1500 and 2000 ms, and the fourth tick ends the splash, about
    // two seconds in.
    SplashTimer.setInterval(500);
    connect(&SplashTimer, &QTimer::timeout, this, &SplashScreen::OnSplashTick);
    SplashTimer.start();
}

void SplashScreen::OnSplashTick()
{
    // The old count is tested, so the tick that finds 3 is the fourth; any later call sees 4 or
    // more, so Ended is emitted once.
    const std::int16_t old = SplashTicks;
    SplashTicks = std::int16_t(old + 1);
    if (old == 3) {
        SplashTimer.stop();
        SplashPicture->hide();
        emit Ended();
    }
}

void SplashScreen::ShowStartHint()
{
    StartHint->show();
}

void SplashScreen::HideStartHint()
{
    StartHint->hide();
}

StyledControls SplashScreen::ControlsToStyle() const
{
    // Only the hint goes to the look; the splash picture is not among these controls.
    return {{StartHint, ControlPart::Caption}};
}
