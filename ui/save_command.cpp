// File > Save: writing the game on the board to a .puz file.
#include "form1.h"

#include "file_dialog.h"
#include "save_file.h"

void Form1::ai_save_Click()
{
    AskSavePath(g, CmDialog1(*this));
    if (!g.PathRejected)
        WriteGame(g);
}
