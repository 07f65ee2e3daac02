// File > Open: reading a saved game into the window.
#include "main_window.h"

#include "file_dialog.h"
#include "save_file.h"

// A refused or unreadable file leaves the game on the board as it was.
void MainWindow::OpenGame()
{
    AskOpenPath(g, GameFileDialog::Of(*this));
    if (g.PathRejected)
        return;
    ReadGame(g);
    if (!g.FileFailed)
        ShowBoard();
}
