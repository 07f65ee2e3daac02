// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's picture: a board one move from home, its last tile caught halfway through the
// slide.
#include "ui/art/about_art.h"

#include "ui/looks/palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Width = AboutDesignSize.width();
constexpr int Height = AboutDesignSize.height();
constexpr int Cols = 5;
constexpr int Rows = 3;
constexpr int CellSide = 32;

const QColor Cream(0xFF, 0xF4, 0xC8);
const QColor Amber(0xE8, 0xB8, 0x40);

// A rounded tile lit from the top left, its number in the window's blue.
void DrawTile(QPainter& p, const QRectF& r, int number)
{
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, Cream);
    face.setColorAt(1, Amber);
    QPainterPath shape;
    shape.addRoundedRect(r, 4, 4);
    p.fillPath(shape, face);
    p.setPen(QPen(QColor(0x80, 0x58, 0x10), 1));
    p.drawPath(shape);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Colours::WindowBlue);
    p.drawText(r, Qt::AlignCenter, QString::number(number));
}

} // namespace

void PaintAbout(QPainter& p)
{
    p.fillRect(QRect(QPoint(0, 0), AboutDesignSize), Colours::Navy);
    const QPointF origin((Width - Cols * CellSide) / 2.0, (Height - Rows * CellSide) / 2.0);
    p.fillRect(QRectF(origin, QSizeF(Cols * CellSide, Rows * CellSide)).adjusted(-3, -3, 3, 3), Colours::WindowBlue);
    const auto cell = [&](double col, int row) {
        return QRectF(origin + QPointF(col * CellSide + 1.5, row * CellSide + 1.5), QSizeF(CellSide - 3, CellSide - 3));
    };

    // Every tile home but 14, which is on its way from the corner into the blank beside it.
    int number = 1;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols && number < 14; ++col)
            DrawTile(p, cell(col, row), number++);

    const double sliding = Cols - 1.5;
    const QRectF moving = cell(sliding, Rows - 1);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xFF), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int streak = 0; streak < 3; ++streak) {
        const double y = moving.top() + moving.height() * (streak + 1) / 4;
        const double length = streak == 1 ? 12 : 8;
        p.drawLine(QPointF(moving.right() + 3, y), QPointF(moving.right() + 3 + length, y));
    }
    DrawTile(p, moving, 14);
}
