// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/board_look.h"

#include "ui/layout/fonts.h"
#include "ui/looks/palette.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QWidget* NewGround(QWidget& window)
{
    auto* ground = new QWidget(&window);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, Colours::WindowBlue);
    ground->setPalette(palette);
    // Without this, a plain QWidget would not paint its Window colour, and the blue would not
    // show.
    ground->setAutoFillBackground(true);
    return ground;
}

// The board look is a child of the area, so it is deleted with it. The area is kept first, as the
// Ground, so that Apply repaints its background too. The filter watches the area for a change of
// the desktop's palette.
BoardLook::BoardLook(QWidget& area) : QObject(&area), Area(area)
{
    Keep(&area, ControlPart::Ground);
    area.installEventFilter(this);
}

void BoardLook::Draw(const StyledControls& controls)
{
    for (const StyledControl& control : controls)
        Keep(control.Control, control.Part);
}

// This records the control's palette, font, frame and frame style as they stand now, so it must
// run while the control is still drawn as Classic. A control handed over while Modern is shown
// stays undrawn in Modern until the next Apply. Only a framed QLineEdit records true, and a widget
// that is not a QFrame records frame style 0.
void BoardLook::Keep(QWidget* control, ControlPart kind)
{
    const auto* field = qobject_cast<const QLineEdit*>(control);
    const auto* framed = qobject_cast<const QFrame*>(control);
    Controls.push_back({control, kind, control->palette(), DesignedFont(control), field != nullptr && field->hasFrame(),
        framed != nullptr ? framed->frameStyle() : 0});
}

ModernColours BoardLook::Colours() const
{
    return ModernColoursFor(QGuiApplication::palette());
}

// The style goes only once no control draws with it any more.
void BoardLook::Apply(Look look)
{
    Shown = look;
    // The old style is deleted only after every control has moved to the new style, or back to
    // none. A control still pointing at it would be left with a deleted style.
    ModernStyle* old = Style;
    Style = nullptr;
    if (look == Look::Modern) {
        const ModernColours colours = Colours();
        Style = new ModernStyle(colours);
        // Parented to the area, so the last style is freed with the window. Applying Modern again
        // builds a new style from the colours as they are now.
        Style->setParent(&Area);
        for (const ClassicControl& control : Controls)
            DrawModern(control, colours, Style);
    } else {
        for (const ClassicControl& control : Controls)
            DrawClassic(control);
    }
    delete old;
    emit Applied(look);
}

// Tiles get larger, bolder numbers; captions and the counts stand plainly on the ground, the counts
// without their boxes.
void BoardLook::DrawModern(const ClassicControl& control, const ModernColours& colours, ModernStyle* style)
{
    QWidget* widget = control.Control;
    // This starts from the saved Classic palette, so Modern changes only the roles set below and
    // everything else stays as Classic had it.
    QPalette palette = control.Palette;
    switch (control.Kind) {
    case ControlPart::Ground:
        palette.setColor(QPalette::Window, colours.Background);
        break;
    case ControlPart::Tile:
        SetDesignedFont(widget, SansFont(9.75, true));
        // A tile first takes the larger bold font, then gets the same face, colours and style as a
        // button.
        [[fallthrough]];
    case ControlPart::Button:
        widget->setStyle(style);
        palette.setColor(QPalette::Button, colours.FaceTop);
        palette.setColor(QPalette::Midlight, colours.FaceBottom);
        palette.setColor(QPalette::ButtonText, colours.Number);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, colours.Caption);
        break;
    case ControlPart::Caption:
        palette.setColor(QPalette::WindowText, colours.Caption);
        palette.setColor(QPalette::Window, colours.Background);
        break;
    case ControlPart::Field:
    case ControlPart::Notice:
        // These casts assume that every Field and Notice is a QLineEdit and that every Readout is
        // a QFrame.
        static_cast<QLineEdit*>(widget)->setFrame(false);
        palette.setColor(QPalette::Text, control.Kind == ControlPart::Field ? colours.Number : colours.Notice);
        palette.setColor(QPalette::Base, colours.Background);
        palette.setColor(QPalette::Window, colours.Background);
        break;
    case ControlPart::Readout:
        static_cast<QFrame*>(widget)->setFrameStyle(QFrame::NoFrame);
        palette.setColor(QPalette::WindowText, colours.Number);
        palette.setColor(QPalette::Window, colours.Background);
        break;
    }
    widget->setPalette(palette);
}

void BoardLook::DrawClassic(const ClassicControl& control)
{
    QWidget* widget = control.Control;
    // Setting a null style returns the tile or button to the application's own style.
    if (control.Kind == ControlPart::Tile || control.Kind == ControlPart::Button)
        widget->setStyle(nullptr);
    if (control.Kind == ControlPart::Tile)
        SetDesignedFont(widget, control.DesignedFont);
    // Every line edit gets back the frame it had when it was kept, whatever its part.
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setFrame(control.Frame);
    if (control.Kind == ControlPart::Readout)
        static_cast<QFrame*>(widget)->setFrameStyle(control.FrameStyle);
    widget->setPalette(control.Palette);
}

bool BoardLook::eventFilter(QObject* watched, QEvent* event)
{
    // Only the Modern look is rebuilt on a palette change: Classic keeps its saved palettes. The
    // event then goes on to the base filter, which does not stop it.
    if (watched == &Area && event->type() == QEvent::ApplicationPaletteChange && Shown == Look::Modern)
        Apply(Look::Modern);
    return QObject::eventFilter(watched, event);
}
