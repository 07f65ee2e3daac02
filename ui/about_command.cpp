// SPDX-License-Identifier: GPL-3.0-or-later
// File > About: the About box.
#include "main_window.h"

#include "about_window.h"

// One About box at a time: choosing About again brings the open one to the front.
void MainWindow::ShowAbout()
{
    AboutWindow* about = FindOpenWindow<AboutWindow>(*this);
    if (about == nullptr)
        about = new AboutWindow(this);
    about->ShowInFront(ScaleFactor());
}
