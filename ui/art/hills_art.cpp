// SPDX-License-Identifier: GPL-3.0-or-later
// Green hills on a summer's day: fields and a red-roofed house, a tree, flowers, clouds and the
// sun, a different thing in every part of the picture.
#include "ui/art/built_in_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

void PaintSummerSky(QPainter& p)
{
    // The gradient ends at 190 but the fill reaches 200, so the last colour carries on below 190.
    // Every hill's ridge stays at or above 190, and the far hill covers that strip.
    QLinearGradient sky(0, 0, 0, 190);
    sky.setColorAt(0, QColor(0x4F, 0xAE, 0xE8));
    sky.setColorAt(1, QColor(0xC9, 0xEC, 0xFB));
    p.fillRect(QRectF(0, 0, 400, 200), sky);
    p.setPen(QPen(QColor(0xFF, 0xE2, 0x7A), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF sun(338, 54);
    // Twelve rays are drawn, one every 30 degrees (pi / 6). Each is a line from 32 to 44 out from
    // the sun's centre, so a 6-pixel gap is left outside the disc of radius 26.
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * std::numbers::pi / 6;
        const QPointF way(std::cos(angle), std::sin(angle));
        p.drawLine(sun + way * 32, sun + way * 44);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x4A));
    p.drawEllipse(sun, 26, 26);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 235));
    // Each cloud is four overlapping ellipses in near-opaque white, alpha 235: a body with puffs
    // to its left, right and top.
    for (const QPointF cloud : {QPointF(70, 58), QPointF(200, 34), QPointF(150, 100), QPointF(270, 112)}) {
        p.drawEllipse(cloud, 26, 13);
        p.drawEllipse(cloud + QPointF(-18, 5), 16, 10);
        p.drawEllipse(cloud + QPointF(20, 4), 18, 11);
        p.drawEllipse(cloud + QPointF(2, -9), 15, 11);
    }
}

// A hill across the whole width: its ridge is a cubic curve from (0, left) to (400, right) through
// the two control points. The shape is closed along the bottom edge at 300, so it covers
// everything below the ridge.
QPainterPath HillAcross(double left, double c1x, double c1y, double c2x, double c2y, double right)
{
    QPainterPath hill;
    hill.moveTo(0, left);
    hill.cubicTo(c1x, c1y, c2x, c2y, 400, right);
    hill.lineTo(400, 300);
    hill.lineTo(0, 300);
    hill.closeSubpath();
    return hill;
}

void PaintHillsAndFields(QPainter& p)
{
    // The three hills are painted far to near, each lower at the left and darker than the last, so
    // a nearer hill hides the foot of the one behind it.
    p.fillPath(HillAcross(176, 90, 130, 250, 190, 160), QColor(0x8C, 0xC9, 0x7A));
    // Trees on the far hill.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3F, 0x86, 0x4A));
    for (const QPointF tree : {QPointF(40, 160), QPointF(58, 156), QPointF(330, 166), QPointF(350, 163)})
        p.drawEllipse(tree, 6, 9);
    const QPainterPath middle = HillAcross(214, 120, 170, 260, 230, 190);
    p.fillPath(middle, QColor(0x5D, 0xAE, 0x5B));
    // The furrows are clipped to the middle hill, so they show only on that field. Their starts
    // are 28 apart at the bottom and their ends 20 apart up toward the ridge, so they fan out.
    // Restore drops the clip.
    p.save();
    p.setClipPath(middle);
    p.setPen(QPen(QColor(0x4A, 0x95, 0x49), 2.5));
    p.setBrush(Qt::NoBrush);
    for (int furrow = 0; furrow < 9; ++furrow) {
        QPainterPath line;
        line.moveTo(150 + furrow * 28, 300);
        line.quadTo(200 + furrow * 22, 230, 230 + furrow * 20, 180);
        p.drawPath(line);
    }
    p.restore();
    p.fillPath(HillAcross(250, 100, 230, 250, 280, 238), QColor(0x3C, 0x8C, 0x45));
    // The lane is a band between two curves. It is 32 wide at the bottom edge (218 to 250) and 8
    // wide at y 218 (292 to 300), where the house, painted afterwards, covers its end under the
    // door.
    QPainterPath lane;
    lane.moveTo(218, 300);
    lane.cubicTo(240, 262, 300, 256, 292, 218);
    lane.lineTo(300, 218);
    lane.cubicTo(316, 260, 262, 270, 250, 300);
    lane.closeSubpath();
    p.fillPath(lane, QColor(0xE8, 0xD9, 0xA8));
}

void PaintHouse(QPainter& p)
{
    p.fillRect(QRectF(268, 180, 54, 40), QColor(0xF2, 0xE3, 0xC6));
    QPainterPath roof;
    roof.moveTo(262, 182);
    roof.lineTo(295, 156);
    roof.lineTo(328, 182);
    roof.closeSubpath();
    p.fillPath(roof, QColor(0xC0, 0x39, 0x2B));
    p.fillRect(QRectF(310, 160, 8, 14), QColor(0x8A, 0x5A, 0x44));
    p.fillRect(QRectF(290, 198, 12, 22), QColor(0x7A, 0x4A, 0x2A));
    // Two windows, at x 273 and x 307. Each is split by a 1.5-wide bar in the wall's colour,
    // centred at 4.25 + 0.75 = 5 of the window's 10.
    for (const double x : {273.0, 307.0}) {
        p.fillRect(QRectF(x, 190, 10, 10), QColor(0x8F, 0xD3, 0xF5));
        p.fillRect(QRectF(x + 4.25, 190, 1.5, 10), QColor(0xF2, 0xE3, 0xC6));
    }
}

void PaintTree(QPainter& p)
{
    // The trunk is drawn before the crown so the crown hides its top.
    p.fillRect(QRectF(112, 196, 11, 46), QColor(0x7A, 0x52, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    p.drawEllipse(QPointF(117, 180), 34, 30);
    p.setBrush(QColor(0x43, 0xA0, 0x47));
    p.drawEllipse(QPointF(104, 172), 18, 15);
    p.drawEllipse(QPointF(128, 168), 16, 13);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    for (const QPointF apple : {QPointF(98, 186), QPointF(130, 184), QPointF(116, 196), QPointF(140, 172)})
        p.drawEllipse(apple, 3, 3);
}

// Flowers strewn over the front hill, the same every time they are drawn.
void PaintFlowers(QPainter& p)
{
    const QColor petals[] = {QColor(0xFF, 0xF1, 0x76), QColor(0xF4, 0x8F, 0xB1), QColor(0xFF, 0xFF, 0xFF),
        QColor(0xB3, 0x9D, 0xDB), QColor(0xFF, 0x8A, 0x65)};
    // A fixed seed and a linear congruential step give the same positions on every paint, so the
    // flowers do not move when the widget is redrawn. Unsigned arithmetic wraps modulo 2^32, and
    // the low 8 bits are shifted away.
    unsigned seed = 7;
    p.setPen(Qt::NoPen);
    for (int flower = 0; flower < 46; ++flower) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 400;
        seed = seed * 1103515245u + 12345u;
        const double y = 258 + (seed >> 8) % 40;
        // The flowers are kept off the lane. A skipped flower is not replaced, so at most 46 are
        // drawn, and colours still cycle by loop index.
        if (x > 205 && x < 265)
            continue;
        p.setBrush(petals[flower % 5]);
        p.drawEllipse(QPointF(x, y), 2.6, 2.6);
        p.setBrush(QColor(0xF9, 0xA8, 0x25));
        p.drawEllipse(QPointF(x, y), 1, 1);
    }
}

} // namespace

void PaintHills(QPainter& p)
{
    // Back to front, so the house, tree and flowers stand over the hills.
    PaintSummerSky(p);
    PaintHillsAndFields(p);
    PaintHouse(p);
    PaintTree(p);
    PaintFlowers(p);
}
