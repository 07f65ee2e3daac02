// SPDX-License-Identifier: GPL-3.0-or-later
// A raised tile in the window system's classic look: light top-left edge, dark bottom-right.
#include "ui/art/classic_tile.h"

#include <QFont>
#include <QPainter>

// The bands are filled in this order: the silver face, white top and left, then grey bottom and
// right, so grey covers the top-right and bottom-left corners. A QRect's bottom() and right() are
// inclusive, hence the + 1.
std::array<ColouredRect, 5> TileBands(const QRect& r, int edge)
{
    const QColor silver(0xC0, 0xC0, 0xC0);
    const QColor grey(0x80, 0x80, 0x80);
    return {{
        {r, silver},
        {QRect(r.left(), r.top(), r.width(), edge), Qt::white},
        {QRect(r.left(), r.top(), edge, r.height()), Qt::white},
        {QRect(r.left(), r.bottom() - edge + 1, r.width(), edge), grey},
        {QRect(r.right() - edge + 1, r.top(), edge, r.height()), grey},
    }};
}

void DrawTile(QPainter& p, const QRect& r, const QString& number, int pixelSize, int edge)
{
    for (const ColouredRect& band : TileBands(r, edge))
        p.fillRect(band.Rect, band.Colour);
    // An empty number leaves a plain raised square with no text.
    if (number.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, number);
}
