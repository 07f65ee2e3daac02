// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's dialogs and message boxes come up: centred over the main window.
#pragma once

class QWidget;

// Centres the dialog's frame on its owner window's frame and keeps it on the owner's screen.
// Called as the dialog is shown, once its size is final and before the window system maps it.
void CentreOnOwner(QWidget& dialog);
