// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/picture_tile.h"

#include "ui/looks/modern_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// The piece fills the whole tile, its outline lying on the border it shares with its neighbour,
// as the classic tile's does; a narrow bevel inside lifts it as a button is lifted.
QRectF PaintClassicPiece(QPainter& p, const QRect& tile, const QPixmap& board, const QRectF& piece, const QColor& edge)
{
    p.drawPixmap(QRectF(tile), board, piece);
    const int bevel = std::max(1, tile.width() / 40);
    const QRect inside = tile.adjusted(1, 1, -1, -1);
    p.fillRect(QRect(inside.topLeft(), QSize(inside.width(), bevel)), QColor(255, 255, 255, 110));
    p.fillRect(QRect(inside.topLeft(), QSize(bevel, inside.height())), QColor(255, 255, 255, 110));
    p.fillRect(QRect(inside.left(), inside.bottom() - bevel + 1, inside.width(), bevel), QColor(0, 0, 0, 70));
    p.fillRect(QRect(inside.right() - bevel + 1, inside.top(), bevel, inside.height()), QColor(0, 0, 0, 70));
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(tile.adjusted(0, 0, -1, -1));
    return inside;
}

// The piece within the rounded face the Modern look gives every tile.
QRectF PaintModernPiece(QPainter& p, const QRect& tile, const QPixmap& board, const QRectF& piece, const QColor& edge)
{
    const QPainterPath shape = ModernFaceShape(tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.setClipPath(shape);
    p.drawPixmap(QRectF(tile), board, piece);
    p.restore();
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return shape.boundingRect();
}

// The number on a small plate of the tile's own face colour, so that it reads on any picture
// with the contrast the tile's colours have.
void PaintCornerNumber(QPainter& p, const QWidget& tile, const QRectF& face, const QString& number)
{
    QFont font = tile.font();
    font.setBold(true);
    font.setPixelSize(std::max(7, int(face.height() * 0.24)));
    const QFontMetricsF metrics(font);
    const double margin = std::max(1.0, face.width() * 0.05);
    const double pad = metrics.height() * 0.2;
    const QRectF plate(face.topLeft() + QPointF(margin, margin),
        QSizeF(metrics.horizontalAdvance(number) + 2 * pad, metrics.height()));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tile.palette().color(QPalette::Button));
    p.drawRoundedRect(plate, pad, pad);
    p.setFont(font);
    p.setPen(tile.palette().color(QPalette::ButtonText));
    p.drawText(plate, Qt::AlignCenter, number);
}

} // namespace

void PaintPictureTile(QPainter& p, const QWidget& tile, const QPixmap& board, const QRectF& piece,
    const PictureFrame& frame, const QString& number)
{
    const QRect area = tile.rect();
    const QRectF face = frame.Modern ? PaintModernPiece(p, area, board, piece, frame.Edge)
                                     : PaintClassicPiece(p, area, board, piece, frame.Edge);
    if (!number.isEmpty())
        PaintCornerNumber(p, tile, face, number);
}
