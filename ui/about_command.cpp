// File > About: the About box.
#include "form1.h"

// Shows the modeless About box, ABOUT. Not yet written.
void Form1::ai_about_Click()
{
}
