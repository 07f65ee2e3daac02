// File > Open: reading a saved game into the window.
#include "form1.h"

// Asks for a .puz file, reads it and shows it. Not yet written.
void Form1::ai_open_Click()
{
}
