// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open: reading a saved game into the window.
#include "main_window.h"

#include "file_dialog.h"
#include "save_file.h"

// A file that cannot be read leaves the game on the board as it was, and the player is told why.
// A name with no file behind it, most likely mistyped, brings the dialog back after the message.
void MainWindow::OpenGame()
{
    GameFileDialog& dialog = GameFileDialog::Of(*this);
    do {
        AskOpenPath(g, dialog);
        if (g.PathRejected)
            return;
        ReadGame(g);
        if (g.FileFailed)
            ShowReadFailure();
    } while (g.FileFailureKind == FileFailure::NoSuchFile);
    if (!g.FileFailed)
        ShowBoard();
}
