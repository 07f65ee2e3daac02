// File > Open: reading a saved game into the window.
#include "form1.h"

#include "file_dialog.h"
#include "save_file.h"

// A refused or unreadable file leaves the game on the board as it was.
void Form1::ai_open_Click()
{
    AskOpenPath(g, CmDialog1(*this));
    if (g.PathRejected)
        return;
    ReadGame(g);
    if (!g.FileFailed)
        ShowBoard();
}
