// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/modern_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance, from the sRGB channels.
double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

ModernColours ModernColoursFor(const QPalette& desktop)
{
    if (desktop.color(QPalette::Window).lightness() < 128)
        return {QColor(0x1E, 0x22, 0x2B), QColor(0x3D, 0x46, 0x5C), QColor(0x31, 0x38, 0x4A), QColor(0x50, 0x5B, 0x75),
            QColor(0xF2, 0xF5, 0xFB), QColor(0xC4, 0xCD, 0xDF), QColor(0xFF, 0x9E, 0x80)};
    return {QColor(0xEC, 0xEF, 0xF4), QColor(0xFF, 0xFF, 0xFF), QColor(0xE6, 0xEA, 0xF2), QColor(0xC3, 0xCA, 0xD8),
        QColor(0x1C, 0x2A, 0x4D), QColor(0x3B, 0x47, 0x63), QColor(0xB3, 0x26, 0x1E)};
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Tiles stand a little apart, as pieces of a board do, however large they are drawn.
QPainterPath ModernFaceShape(const QRect& button)
{
    const double inset = std::max(0.5, std::min(button.width(), button.height()) / 16.0);
    const QRectF face = QRectF(button).adjusted(inset, inset, -inset, -inset);
    const double radius = std::min(face.width(), face.height()) / 6;
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);
    return shape;
}

// Fusion underneath, for everything but the buttons' faces: it draws captions and focus plainly.
ModernStyle::ModernStyle(const ModernColours& colours)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), Colours(colours)
{}

// A face lit from above with corners a sixth of the button round, a little inside the button; pressed, it darkens a shade, and
// a button that cannot be pressed fades into the ground. The face's colours are the button's own,
// Button at the top and Midlight below, so that each tile can be coloured apart.
void ModernStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPainterPath shape = ModernFaceShape(option->rect);
    const QRectF face = shape.boundingRect();
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool enabled = option->state & State_Enabled;
    const QColor top = option->palette.color(QPalette::Button);
    const QColor bottom = option->palette.color(QPalette::Midlight);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0, pressed ? bottom : top);
    shade.setColorAt(1, pressed ? bottom.darker(106) : bottom);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(enabled ? 1.0 : 0.45);
    painter->fillPath(shape, shade);
    painter->setPen(QPen(Colours.Edge, 1));
    painter->drawPath(shape);
    painter->restore();
}
