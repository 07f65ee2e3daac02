// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts: the classic dialog face where it is installed, the system's sans-serif otherwise.
#pragma once

#include <QFont>

class QWidget;

// pointSize keeps its fraction: 9.75 and 13.5 are sizes the layout was drawn for.
QFont SansFont(double pointSize, bool bold);

// The fallback face is wider than the classic one the layout was drawn for: a caption that would
// be cut off at the given width in pixels gets a narrower cut of the same face instead.
QFont NarrowedToFit(QFont font, const QString& text, int width);

// Whether a label's caption must fit its width: one that would be cut off then gets the narrower
// cut NarrowedToFit gives, at every scale.
enum class FontFit { AsDesigned, NarrowToFit };

// Gives a control its font as the layout designed it. The control shows it at the scale of the
// window it lies in, and a scaled font is set at the scaled size rather than stretched.
void SetDesignedFont(QWidget* control, const QFont& font, FontFit fit = FontFit::AsDesigned);

// The font the control was designed with, before any scale.
QFont DesignedFont(const QWidget* control);

// Shows the control's designed font afresh at its window's scale; a caption narrowed to fit is
// fitted again, so a label calls this when its text changes.
void ShowDesignedFont(QWidget* control);
