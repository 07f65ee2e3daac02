// Type > Custom: the window that deals any size from 3 to 10 columns by 3 to 10 rows.
#include "form1.h"

#include "form2.h"

// An open Custom window keeps the sizes chosen in it; only a new one starts again at 3 x 3.
void Form1::ai_manual_Click()
{
    Form2* form2 = FindOpenWindow<Form2>(*this);
    if (form2 == nullptr)
        form2 = new Form2(*this);
    form2->ShowInFront();
}
