// The window's fonts: the classic dialog face where it is installed, the system's sans-serif otherwise.
#pragma once

#include <QFont>

// pointSize keeps its fraction: 9.75 and 13.5 are sizes the layout was drawn for.
QFont SansFont(double pointSize, bool bold);
