// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/replay_board.h"

#include "ui/looks/palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// Pixels per cell the size hints ask for: a 4 by 4 board hints 224 by 224 and accepts as little as
// half of that, 112 by 112.
constexpr int ReplayCellPixels = 56;

} // namespace

ReplayBoard::ReplayBoard(int cols, int rows, QWidget* parent)
    : QWidget(parent), Cols(cols), Rows(rows), Slide(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Board"));
    // The animation runs from 0 to 1, and each value it reaches becomes SlideDone, the share of
    // the way the sliding tile has come, with a repaint to show it.
    Slide->setStartValue(0.0);
    Slide->setEndValue(1.0);
    connect(Slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        SlideDone = value.toDouble();
        update();
    });
}

void ReplayBoard::SetLook(Look look, const ModernColours& colours)
{
    Drawn = look;
    ModernLook = colours;
    update();
}

void ReplayBoard::ShowCells(const std::vector<int>& cells)
{
    // A slide under way is stopped before the cells change, so its late values cannot move a tile
    // of the new position; the slide is then put at rest.
    Slide->stop();
    Cells = cells;
    SlideFrom = SlideTo = -1;
    SlideDone = 1.0;
    update();
}

void ReplayBoard::SlideInto(const std::vector<int>& cells, int from, int to, int ms)
{
    // The new cells are shown at rest first, so a zero or negative duration leaves the tile
    // already in its cell with no animation.
    ShowCells(cells);
    if (ms <= 0)
        return;
    SlideFrom = from;
    SlideTo = to;
    SlideDone = 0.0;
    Slide->setDuration(ms);
    Slide->start();
}

QSize ReplayBoard::sizeHint() const
{
    return {Cols * ReplayCellPixels, Rows * ReplayCellPixels};
}

QSize ReplayBoard::minimumSizeHint() const
{
    return {Cols * ReplayCellPixels / 2, Rows * ReplayCellPixels / 2};
}

int ReplayBoard::heightForWidth(int width) const
{
    // Keeps the board's shape in a layout: a width of 300 for 4 columns and 3 rows asks for a
    // height of 225.
    return width * Rows / Cols;
}

QRectF ReplayBoard::CellRect(int cell, double side, QPointF origin) const
{
    // Cells are in row order: cell 5 of a 4-column board is at column 1, row 1.
    return {origin.x() + (cell % Cols) * side, origin.y() + (cell / Cols) * side, side, side};
}

void ReplayBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cell side is the largest that fits both ways, and the board is centred in what is left:
    // a 4 by 4 board in 300 by 200 has side 50 and origin (50, 0).
    const double side = std::min(double(width()) / Cols, double(height()) / Rows);
    const QPointF origin((width() - side * Cols) / 2, (height() - side * Rows) / 2);
    const QColor ground = Drawn == Look::Classic ? Colours::WindowBlue : ModernLook.Background;
    painter.fillRect(QRectF(origin, QSizeF(side * Cols, side * Rows)), ground);
    for (int cell = 0; cell < int(Cells.size()); ++cell) {
        // The blank is not drawn; the ground shows through it.
        if (Cells[std::size_t(cell)] == 0)
            continue;
        QRectF place = CellRect(cell, side, origin);
        if (cell == SlideTo && SlideFrom >= 0) {
            const QRectF from = CellRect(SlideFrom, side, origin);
            // The tile moves along the straight line from its old cell to its new one, so at
            // SlideDone 0.5 it stands halfway; only the tile at SlideTo moves, and only while
            // SlideFrom names a cell.
            place.moveTopLeft(from.topLeft() + (place.topLeft() - from.topLeft()) * SlideDone);
        }
        DrawTile(painter, place, side, Cells[std::size_t(cell)]);
    }
}

// Classic's tiles touch, as on the game's board; Modern's stand apart, rounded and lit from above.
void ReplayBoard::DrawTile(QPainter& painter, const QRectF& place, double side, int tile) const
{
    // The number is 40% of the side but never under 8 pixels: 22 pixels on a 56-pixel cell.
    const int numberPixels = std::max(8, int(side * 0.4));
    if (Drawn == Look::Classic) {
        // Classic's tiles are the window system's own buttons, so the replay asks its style for them.
        QFont font = painter.font();
        font.setPixelSize(numberPixels);
        painter.setFont(font);
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = place.toAlignedRect();
        button.text = QString::number(tile);
        button.fontMetrics = QFontMetrics(font);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &button, &painter, this);
        return;
    }
    // On a 56-pixel cell the gap is 2.8 pixels on each side, 5% of the side but at least 1, and
    // the corners are rounded by 12% of the side.
    const double gap = std::max(1.0, side * 0.05);
    const QRectF face = place.adjusted(gap, gap, -gap, -gap);
    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, ModernLook.FaceTop);
    light.setColorAt(1, ModernLook.FaceBottom);
    QPainterPath outline;
    outline.addRoundedRect(face, side * 0.12, side * 0.12);
    painter.fillPath(outline, light);
    painter.setPen(ModernLook.Edge);
    painter.drawPath(outline);
    QFont font = painter.font();
    font.setPixelSize(numberPixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ModernLook.Number);
    painter.drawText(face, Qt::AlignCenter, QString::number(tile));
}
