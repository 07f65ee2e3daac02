// File > About: the About box.
#include "form1.h"

#include "about.h"

// One About box at a time: choosing About again brings the open one to the front.
void Form1::ai_about_Click()
{
    ABOUT* about = FindOpenWindow<ABOUT>(*this);
    if (about == nullptr)
        about = new ABOUT(this);
    about->ShowInFront();
}
