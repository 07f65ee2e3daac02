// SPDX-License-Identifier: GPL-3.0-or-later
// BoardLook, how the board and its controls are drawn: Classic, the window as it always was, or
// Modern, the same layout in today's idiom after the desktop's light or dark palette. Nothing
// but the drawing changes with the look: the controls, their places, keys and behaviour stay.
#pragma once

#include "ui/board/styled_control.h"
#include "ui/looks/modern_style.h"

#include <QFont>
#include <QObject>
#include <QPalette>

#include <vector>

class QWidget;

enum class Look { Classic, Modern };

// The ground the board stands on, in the window as it always was: only the background, so that
// the buttons inherit the rest and keep the window system's look.
QWidget* NewGround(QWidget& window);

class BoardLook : public QObject {
    Q_OBJECT

public:
    // `area` is the window's central widget, the ground the board stands on.
    explicit BoardLook(QWidget& area);
    // The controls the look draws, as each part hands its own over.
    void Draw(const StyledControls& controls);

    void Apply(Look look);
    Look Current() const { return Shown; }
    // The Modern look's colours as they stand, after the desktop's palette.
    ModernColours Colours() const;

signals:
    // Every control has been drawn afresh in the look: a part that draws over it draws again.
    void Applied(Look look);

protected:
    // A desktop that turns dark, or light, takes the Modern board with it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control as Classic draws it, kept to bring Classic back exactly.
    struct ClassicControl {
        QWidget* Control;
        ControlPart Kind;
        QPalette Palette;
        QFont DesignedFont;
        bool Frame;
        int FrameStyle; // a readout's, which the Modern look takes away
    };

    void Keep(QWidget* control, ControlPart kind);
    void DrawModern(const ClassicControl& control, const ModernColours& colours, ModernStyle* style);
    void DrawClassic(const ClassicControl& control);

    QWidget& Area;
    std::vector<ClassicControl> Controls;
    ModernStyle* Style = nullptr;
    Look Shown = Look::Classic;
};
