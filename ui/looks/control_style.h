// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls in their designed fonts and colours, each made hidden.
#pragma once

class QColor;
class QString;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

void SetColours(QWidget* widget, const QColor& text, const QColor& back);

// A button in the designed bold face, 375 twips high, that never takes the focus.
QPushButton* MakeButton(QWidget* parent, const QString& caption, double left, double top, double width);

// A caption on the window's blue, narrowed where its text would not fit.
QLabel* MakeCaption(QWidget* parent, const QColor& text, double pointSize);

// A read-only field that only shows; it never takes the focus, so Ctrl+X always reaches e&Xit.
QLineEdit* MakeField(QWidget* parent, const QColor& text, const QColor& back, double pointSize);
