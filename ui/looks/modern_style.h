// SPDX-License-Identifier: GPL-3.0-or-later
// The Modern look's colours and the style that draws its buttons: rounded, softly shaded squares
// whose corners and shading grow with the button, so that they scale with the window.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QProxyStyle>

class QPalette;

struct ModernColours {
    QColor Background; // the board's calm ground
    QColor FaceTop;    // a button's face, lit from above
    QColor FaceBottom;
    QColor Edge;    // the thin line around a button
    QColor Number;  // a tile's number and a button's caption
    QColor Caption; // the size caption, Moves and Best
    QColor Notice;  // the working notice
};

// Light or dark after the desktop's own palette: a dark window colour means a dark desktop.
ModernColours ModernColoursFor(const QPalette& desktop);

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it: 1 for
// the same colour, 21 for black on white; text needs 4.5 or more.
double ContrastRatio(const QColor& a, const QColor& b);

// A button's face in the Modern look: a rounded square a little inside the button.
QPainterPath ModernFaceShape(const QRect& button);

class ModernStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ModernStyle(const ModernColours& colours);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    ModernColours Colours;
};
