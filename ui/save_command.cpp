// SPDX-License-Identifier: GPL-3.0-or-later
// File > Save: writing the game on the board to a .puz file.
#include "main_window.h"

#include "file_dialog.h"
#include "save_file.h"

void MainWindow::SaveGame()
{
    AskSavePath(g, GameFileDialog::Of(*this));
    if (g.PathRejected)
        return;
    WriteGame(g);
    if (g.FileFailed)
        ShowSaveFailure();
}
