// Type > Custom: the window that deals any size from 3 to 10 columns by 3 to 10 rows.
#include "form1.h"

// Shows the modeless Custom window, Form2. Not yet written.
void Form1::ai_manual_Click()
{
}
