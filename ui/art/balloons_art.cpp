// SPDX-License-Identifier: GPL-3.0-or-later
// Hot-air balloons rising at dawn over blue hills, each in stripes of its own colours.
#include "ui/art/built_in_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

// A balloon in design pixels. Radius scales every part around Centre, and Stripe and Between are
// the two colours its gores alternate.
struct Balloon {
    QPointF Centre;
    double Radius;
    QColor Stripe;
    QColor Between;
};

// The sky fades from blue at the top to warm near y 300, the design's bottom edge. Each cloud is
// two overlapping flat ellipses, partly transparent so the sky shows through.
void PaintDawnSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(0x6F, 0xB8, 0xEA));
    sky.setColorAt(0.55, QColor(0xBE, 0xE3, 0xF5));
    sky.setColorAt(1, QColor(0xFB, 0xE0, 0xA8));
    p.fillRect(QRectF(0, 0, 400, 300), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
    for (const QPointF cloud : {QPointF(330, 40), QPointF(60, 120), QPointF(230, 150)}) {
        p.drawEllipse(cloud, 30, 9);
        p.drawEllipse(cloud + QPointF(14, -6), 18, 8);
    }
}

// The lighter far hills are filled first, so the darker near band overlaps them. Each outline
// closes down along the bottom edge at y 300 so it can be filled.
void PaintBlueHills(QPainter& p)
{
    QPainterPath far;
    far.moveTo(0, 250);
    far.cubicTo(60, 215, 110, 240, 170, 228);
    far.cubicTo(240, 212, 300, 244, 400, 222);
    far.lineTo(400, 300);
    far.lineTo(0, 300);
    far.closeSubpath();
    p.fillPath(far, QColor(0x8E, 0x9F, 0xC9));
    QPainterPath near;
    near.moveTo(0, 276);
    near.cubicTo(90, 252, 160, 286, 240, 266);
    near.cubicTo(300, 252, 350, 270, 400, 258);
    near.lineTo(400, 300);
    near.lineTo(0, 300);
    near.closeSubpath();
    p.fillPath(near, QColor(0x5B, 0x6F, 0xA6));
}

QPainterPath EnvelopeOf(const Balloon& b)
{
    const double r = b.Radius;
    const QPointF c = b.Centre;
    QPainterPath envelope;
    envelope.moveTo(c + QPointF(-0.3 * r, 1.25 * r));
    envelope.cubicTo(c + QPointF(-1.2 * r, 0.35 * r), c + QPointF(-1.15 * r, -1.1 * r), c + QPointF(0, -1.08 * r));
    envelope.cubicTo(c + QPointF(1.15 * r, -1.1 * r), c + QPointF(1.2 * r, 0.35 * r), c + QPointF(0.3 * r, 1.25 * r));
    envelope.closeSubpath();
    return envelope;
}

// Gores as nested lenses, lit from the upper left; ropes down to the basket.
void PaintBalloon(QPainter& p, const Balloon& b)
{
    const double r = b.Radius;
    const QPointF c = b.Centre;
    const QPainterPath envelope = EnvelopeOf(b);
    p.save();
    // The gore ellipses reach 1.5 r above and below the centre, past the envelope, so the clip
    // keeps them inside its outline.
    p.setClipPath(envelope);
    p.fillPath(envelope, b.Between);
    p.setPen(Qt::NoPen);
    // The widest is drawn first and each narrower one over it: gore 4 in Stripe is 1.2 r across,
    // then 0.9 r in Between, 0.6 r in Stripe and 0.3 r in Between. This leaves alternating bands
    // out from the middle.
    for (int gore = 4; gore >= 1; --gore) {
        p.setBrush(gore % 2 == 0 ? b.Stripe : b.Between);
        p.drawEllipse(c + QPointF(0, 0.1 * r), r * 1.2 * gore / 4, r * 1.5);
    }
    // The light is white at the upper left, clear by half its radius, and shades the far side with
    // dark blue.
    QRadialGradient light(c + QPointF(-0.45 * r, -0.5 * r), 1.6 * r);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 40, 70));
    p.fillPath(envelope, light);
    // Restoring drops the clip before the ropes and basket, which lie below the envelope.
    p.restore();
    // The rope width grows with the radius but never drops below 0.6 pixels, so the smallest
    // balloons keep visible ropes.
    p.setPen(QPen(QColor(0x4A, 0x3A, 0x2E), std::max(0.6, r / 30)));
    // The basket spans 1.5 r to 1.8 r below the centre, and the ropes run from near the mouth's
    // ends to its top corners.
    const QRectF basket(c.x() - 0.2 * r, c.y() + 1.5 * r, 0.4 * r, 0.3 * r);
    p.drawLine(c + QPointF(-0.28 * r, 1.25 * r), basket.topLeft());
    p.drawLine(c + QPointF(0.28 * r, 1.25 * r), basket.topRight());
    p.setPen(Qt::NoPen);
    p.fillRect(basket, QColor(0x8B, 0x5A, 0x2B));
}

} // namespace

void PaintBalloons(QPainter& p)
{
    PaintDawnSky(p);
    PaintBlueHills(p);
    // The balloons are listed from largest to smallest and painted in that order, so a smaller
    // balloon would be drawn over a larger one it met.
    const Balloon balloons[] = {
        {{108, 104}, 50, QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xD5, 0x4F)},
        {{276, 74}, 36, QColor(0x1E, 0x88, 0xE5), QColor(0xF5, 0xF5, 0xF5)},
        {{334, 176}, 26, QColor(0x43, 0xA0, 0x47), QColor(0xFF, 0x98, 0x00)},
        {{196, 196}, 20, QColor(0x8E, 0x24, 0xAA), QColor(0xF4, 0x8F, 0xB1)},
        {{42, 214}, 14, QColor(0x00, 0x89, 0x7B), QColor(0xFF, 0xEB, 0x3B)},
    };
    for (const Balloon& balloon : balloons)
        PaintBalloon(p, balloon);
    p.setPen(QPen(QColor(0x3A, 0x3A, 0x50), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each bird is two quadratic curves meeting at its point, with the wing tips raised.
    for (const QPointF bird : {QPointF(196, 44), QPointF(212, 54), QPointF(372, 120)}) {
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-7, -2));
        wings.quadTo(bird + QPointF(-3, -5), bird);
        wings.quadTo(bird + QPointF(3, -5), bird + QPointF(7, -2));
        p.drawPath(wings);
    }
}
