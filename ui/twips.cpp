// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

// Each widget carries its own twips rectangle in this dynamic property; a widget never given one
// reads back as an empty QRectF.
constexpr const char* TwipsProperty = "twipsGeometry";

// The position and the size are rounded each on its own, so at 96 dpi a left of 7.5 twips and a
// width of 7.5 become 1 and 1 pixel.
void PlaceAtPixels(QWidget* widget, const QRectF& twips)
{
    const int dpiX = widget->logicalDpiX();
    const int dpiY = widget->logicalDpiY();
    widget->setGeometry(TwipsToPixels(twips.left(), dpiX), TwipsToPixels(twips.top(), dpiY),
        TwipsToPixels(twips.width(), dpiX), TwipsToPixels(twips.height(), dpiY));
}

} // namespace

int TwipsToPixels(double twips, int dpi)
{
    // At 96 dpi, 360 twips give 360 × 96 / 1440 = 24 pixels.
    return int(std::lround(twips * dpi / TwipsPerInch));
}

void SetTwipsGeometry(QWidget* widget, double left, double top, double width, double height)
{
    const QRectF twips(left, top, width, height);
    widget->setProperty(TwipsProperty, twips);
    PlaceAtPixels(widget, twips);
}

void SetTwipsLeft(QWidget* widget, double left)
{
    // Starting from the stored rectangle keeps the other edges and the size exactly as last set,
    // not as read back from pixels.
    QRectF twips = TwipsGeometry(widget);
    twips.moveLeft(left);
    widget->setProperty(TwipsProperty, twips);
    PlaceAtPixels(widget, twips);
}

void SetTwipsTop(QWidget* widget, double top)
{
    QRectF twips = TwipsGeometry(widget);
    twips.moveTop(top);
    widget->setProperty(TwipsProperty, twips);
    PlaceAtPixels(widget, twips);
}

QRectF TwipsGeometry(const QWidget* widget)
{
    return widget->property(TwipsProperty).toRectF();
}
