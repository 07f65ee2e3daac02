// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/twips.h"

#include "ui/layout/fonts.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

constexpr const char* TwipsProperty = "twipsGeometry";
constexpr const char* FactorProperty = "twipsFactor";
constexpr const char* OriginProperty = "twipsOrigin";
constexpr const char* CellGridProperty = "onCellGrid";

// A length in twips at the grid's pitch: whole cells come out as whole multiples of it.
int OnGrid(double twips, int cellPixels)
{
    return int(std::lround(twips * cellPixels / CellTwips));
}

// A tile is a cell and the border it shares with its neighbour, which draws over it. Scaled with
// the tile, that border would grow to cover several pixels of the face beneath, so that two faces
// differed by as much, after which of them was made last. The border keeps the pixels it has at
// the designed scale instead: a tile grows only by whole cells of the grid.
int OnGridLength(double twips, int cellPixels, int dpi)
{
    return TwipsToPixels(twips, dpi) + cellPixels - TwipsToPixels(CellTwips, dpi);
}

} // namespace

int TwipsToPixels(double twips, int dpi)
{
    return int(std::lround(twips * dpi / TwipsPerInch));
}

void SetTwipsGeometry(QWidget* widget, double left, double top, double width, double height)
{
    const QRectF twips(left, top, width, height);
    KeepTwips(widget, twips);
    ShowAtTwips(widget, twips);
}

void SetTwipsLeft(QWidget* widget, double left)
{
    QRectF twips = TwipsGeometry(widget);
    twips.moveLeft(left);
    KeepTwips(widget, twips);
    ShowAtTwips(widget, twips);
}

void SetTwipsTop(QWidget* widget, double top)
{
    QRectF twips = TwipsGeometry(widget);
    twips.moveTop(top);
    KeepTwips(widget, twips);
    ShowAtTwips(widget, twips);
}

void KeepTwips(QWidget* widget, const QRectF& twips)
{
    widget->setProperty(TwipsProperty, twips);
}

QRectF TwipsGeometry(const QWidget* widget)
{
    return widget->property(TwipsProperty).toRectF();
}

void PlaceOnCellGrid(QWidget* widget)
{
    widget->setProperty(CellGridProperty, true);
}

// Position and size are rounded each on its own, as at the designed scale: a control is then
// always the same number of pixels wide, wherever it stands. A widget on the cell grid is placed
// in whole cells of the scaled cell's pixels instead.
QRect TwipsToPixelRect(const QWidget* widget, const QRectF& twips)
{
    const TwipsScale scale = TwipsScaleOf(widget->parentWidget());
    const int dpiX = widget->logicalDpiX();
    const int dpiY = widget->logicalDpiY();
    const double f = scale.Factor;
    if (widget->property(CellGridProperty).toBool()) {
        const QSize cell = CellPixels(widget);
        return {scale.Origin + QPoint(OnGrid(twips.left(), cell.width()), OnGrid(twips.top(), cell.height())),
            QSize(OnGridLength(twips.width(), cell.width(), dpiX), OnGridLength(twips.height(), cell.height(), dpiY))};
    }
    const QSize size(TwipsToPixels(twips.width() * f, dpiX), TwipsToPixels(twips.height() * f, dpiY));
    return {scale.Origin + QPoint(TwipsToPixels(twips.left() * f, dpiX), TwipsToPixels(twips.top() * f, dpiY)), size};
}

QSize CellPixels(const QWidget* widget)
{
    const double f = TwipsScaleOf(widget->parentWidget()).Factor;
    return {TwipsToPixels(CellTwips * f, widget->logicalDpiX()), TwipsToPixels(CellTwips * f, widget->logicalDpiY())};
}

void ShowAtTwips(QWidget* widget, const QRectF& twips)
{
    widget->setGeometry(TwipsToPixelRect(widget, twips));
}

void SetTwipsScale(QWidget* container, const TwipsScale& scale)
{
    container->setProperty(FactorProperty, scale.Factor);
    container->setProperty(OriginProperty, scale.Origin);
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        ShowAtTwips(control, TwipsGeometry(control));
        ShowDesignedFont(control);
    }
}

// A window that was never given a scale draws at the designed one.
TwipsScale TwipsScaleOf(const QWidget* container)
{
    if (container == nullptr)
        return {};
    const QVariant factor = container->property(FactorProperty);
    if (!factor.isValid())
        return {};
    return {factor.toDouble(), container->property(OriginProperty).toPoint()};
}
