// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon, drawn at whatever size the desktop asks for rather than scaled from the
// nearest of the installed pictures.
#pragma once

#include <QIcon>

QIcon DrawnIcon();
