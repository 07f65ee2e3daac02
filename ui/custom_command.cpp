// SPDX-License-Identifier: GPL-3.0-or-later
// Type > Custom: the window that deals any size from 3 to 10 columns by 3 to 10 rows.
#include "main_window.h"

#include "custom_size_window.h"

// An open Custom window keeps the sizes chosen in it; only a new one starts again at 3 x 3.
void MainWindow::ShowCustomSize()
{
    CustomSizeWindow* custom = FindOpenWindow<CustomSizeWindow>(*this);
    if (custom == nullptr)
        custom = new CustomSizeWindow(*this);
    custom->ShowInFront(ScaleFactor());
}
