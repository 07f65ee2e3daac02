// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/control_style.h"

#include "ui/layout/fonts.h"
#include "ui/layout/twips.h"
#include "ui/looks/palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// All three text roles take the same colour, so the one call suits labels, fields and buttons
// alike.
void SetColours(QWidget* widget, const QColor& text, const QColor& back)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, back);
    widget->setPalette(palette);
    // Without this, the Window background would not be painted behind a label or the other
    // widgets.
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, double left, double top, double width)
{
    auto* button = new QPushButton(caption, parent);
    SetDesignedFont(button, SansFont(9.75, true));
    button->setFocusPolicy(Qt::NoFocus);
    // The left, top and width are passed as given, and only the height is fixed. Each control is
    // hidden until its caller shows it.
    SetTwipsGeometry(button, left, top, width, 375);
    button->hide();
    return button;
}

QLabel* MakeCaption(QWidget* parent, const QColor& text, double pointSize)
{
    auto* label = new QLabel(parent);
    SetDesignedFont(label, SansFont(pointSize, true), FontFit::NarrowToFit);
    SetColours(label, text, Colours::WindowBlue);
    label->hide();
    return label;
}

QLineEdit* MakeField(QWidget* parent, const QColor& text, const QColor& back, double pointSize)
{
    auto* field = new QLineEdit(parent);
    // A read-only field with no focus cannot be typed into or selected by keyboard, so key presses
    // go to the window's shortcuts.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    SetDesignedFont(field, SansFont(pointSize, true));
    SetColours(field, text, back);
    field->hide();
    return field;
}
