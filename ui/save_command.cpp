// File > Save: writing the game on the board to a .puz file.
#include "form1.h"

// Asks for a .puz path and writes the game. Not yet written.
void Form1::ai_save_Click()
{
}
