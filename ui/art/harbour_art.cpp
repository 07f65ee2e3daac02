// SPDX-License-Identifier: GPL-3.0-or-later
// The harbour at dusk: the sun going down into the sea behind a lighthouse on its rock, and a
// sailing boat coming home. Something different in every part, so that each tile can be told
// from the others.
#include "ui/art/built_in_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The y where sky ends and sea begins in the 400 by 300 design. The sky's fill, the bases of both
// coasts and the top of the sea all meet along it, so changing it moves all three together.
constexpr double Horizon = 186;

void PaintDuskSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, Horizon);
    sky.setColorAt(0, QColor(0x1B, 0x2A, 0x5B));
    sky.setColorAt(0.45, QColor(0x6A, 0x4C, 0x93));
    sky.setColorAt(0.8, QColor(0xE0, 0x7A, 0x5F));
    sky.setColorAt(1, QColor(0xF6, 0xB2, 0x6B));
    p.fillRect(QRectF(0, 0, 400, Horizon), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF8, 0xDC));
    for (const QPointF star : {QPointF(30, 20), QPointF(82, 44), QPointF(140, 14), QPointF(212, 34), QPointF(300, 12),
             QPointF(362, 38), QPointF(250, 58), QPointF(112, 70), QPointF(342, 78), QPointF(18, 74)})
        p.drawEllipse(star, 1.3, 1.3);
    // The sun's centre, at 176, is 10 above the horizon, and its radius of 40 reaches down to 216.
    // The sea is painted after it and hides the lower part, which leaves the sun setting into the
    // water.
    QRadialGradient sun(QPointF(262, 176), 42);
    sun.setColorAt(0, QColor(0xFF, 0xF1, 0xA8));
    sun.setColorAt(0.7, QColor(0xFF, 0xC1, 0x4D));
    sun.setColorAt(1, QColor(0xF5, 0x8A, 0x3C));
    p.setBrush(sun);
    p.drawEllipse(QPointF(262, 176), 40, 40);
    // Thin streaks of cloud in a translucent pink, alpha 170 of 255, so the sky's gradient shows
    // through them.
    p.setBrush(QColor(0xF3, 0x9C, 0x7A, 170));
    p.drawRoundedRect(QRectF(150, 122, 120, 6), 3, 3);
    p.drawRoundedRect(QRectF(232, 138, 140, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(40, 104, 92, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(300, 96, 70, 4), 2, 2);
}

void PaintCoasts(QPainter& p)
{
    QPainterPath far;
    far.moveTo(290, Horizon);
    far.cubicTo(320, 170, 350, 160, 400, 158);
    far.lineTo(400, Horizon);
    far.closeSubpath();
    p.fillPath(far, QColor(0x4A, 0x36, 0x66));
    // The headland is darker than the far shore so that it reads as nearer. Like the far shore,
    // its base lies on the horizon.
    QPainterPath headland;
    headland.moveTo(0, 150);
    headland.cubicTo(40, 148, 70, 165, 110, 172);
    headland.cubicTo(140, 178, 160, 182, 180, Horizon);
    headland.lineTo(0, Horizon);
    headland.closeSubpath();
    p.fillPath(headland, QColor(0x2E, 0x25, 0x47));
}

void PaintSea(QPainter& p)
{
    QLinearGradient sea(0, Horizon, 0, 300);
    sea.setColorAt(0, QColor(0x3B, 0x4A, 0x80));
    sea.setColorAt(1, QColor(0x12, 0x19, 0x36));
    p.fillRect(QRectF(0, Horizon, 400, 300 - Horizon), sea);
    p.setPen(Qt::NoPen);
    // The sun's reflection is eleven streaks centred under the sun's x of 262. Each is 6 narrower,
    // 9 lower and 17 less opaque than the one before, and every odd one is nudged 4 right so the
    // streaks shimmer. Streak 0 is 74 wide at y 190 with alpha 220; streak 10 is 14 wide at y 280
    // with alpha 50.
    for (int streak = 0; streak < 11; ++streak) {
        const double width = 74 - streak * 6;
        p.setBrush(QColor(0xF7, 0xC4, 0x6C, 220 - streak * 17));
        p.drawRoundedRect(QRectF(262 - width / 2 + (streak % 2) * 4, 190 + streak * 9, width, 2.6), 1.3, 1.3);
    }
    p.setPen(QPen(QColor(0x5E, 0x70, 0xA8), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each crest is two shallow arcs of 12 across, bowing upward. The brush is cleared just above
    // so the open path is only stroked.
    for (const QPointF wave : {QPointF(30, 205), QPointF(120, 215), QPointF(190, 200), QPointF(60, 262),
             QPointF(170, 280), QPointF(350, 215), QPointF(380, 270), QPointF(240, 292), QPointF(140, 245)}) {
        QPainterPath crest;
        crest.moveTo(wave);
        crest.quadTo(wave + QPointF(6, -4), wave + QPointF(12, 0));
        crest.quadTo(wave + QPointF(18, -4), wave + QPointF(24, 0));
        p.drawPath(crest);
    }
}

void PaintLighthouse(QPainter& p)
{
    // The rock is drawn first so that the tower's foot, at y 224, stands on it.
    QPainterPath rock;
    rock.moveTo(10, 300);
    rock.cubicTo(12, 250, 30, 228, 60, 222);
    rock.cubicTo(90, 216, 120, 226, 138, 244);
    rock.cubicTo(150, 258, 160, 280, 164, 300);
    rock.closeSubpath();
    p.fillPath(rock, QColor(0x2B, 0x22, 0x33));
    QPainterPath tower;
    tower.moveTo(62, 224);
    tower.lineTo(70, 118);
    tower.lineTo(92, 118);
    tower.lineTo(100, 224);
    tower.closeSubpath();
    p.fillPath(tower, QColor(0xF2, 0xEE, 0xE6));
    // The red bands are wider than the tower and are clipped to its outline, so they follow its
    // taper. They start at 136, 172 and 208, each 18 high, and the last is cut off at the tower's
    // foot. Restore drops the clip before anything else is drawn.
    p.save();
    p.setClipPath(tower);
    for (double band = 136; band < 224; band += 36)
        p.fillRect(QRectF(50, band, 60, 18), QColor(0xC8, 0x32, 0x3C));
    p.restore();
    p.fillRect(QRectF(64, 110, 34, 8), QColor(0x2A, 0x24, 0x30));
    // The beam, faint, across the dusk.
    QPainterPath beam;
    // The beam fans out from (81, 98), inside the lantern, to x 190. It is drawn before the
    // lantern so the lantern's light covers its tip, and its alpha of 70 keeps it faint.
    beam.moveTo(81, 98);
    beam.lineTo(190, 70);
    beam.lineTo(190, 96);
    beam.closeSubpath();
    p.fillPath(beam, QColor(0xFF, 0xF0, 0xB0, 70));
    p.fillRect(QRectF(72, 90, 18, 20), QColor(0xFF, 0xE9, 0xA0));
    QPainterPath roof;
    roof.moveTo(68, 90);
    roof.lineTo(81, 76);
    roof.lineTo(94, 90);
    roof.closeSubpath();
    p.fillPath(roof, QColor(0xC8, 0x32, 0x3C));
    p.fillRect(QRectF(76, 200, 10, 24), QColor(0x5A, 0x3A, 0x2A));
}

void PaintBoat(QPainter& p)
{
    // The hull narrows from 78 across at the deck, y 238, to 52 at the keel, y 254. The gold
    // stripe below is 52 wide to match.
    QPainterPath hull;
    hull.moveTo(268, 238);
    hull.lineTo(346, 238);
    hull.lineTo(334, 254);
    hull.lineTo(282, 254);
    hull.closeSubpath();
    p.fillPath(hull, QColor(0x6B, 0x34, 0x22));
    p.fillRect(QRectF(282, 244, 52, 2), QColor(0xE8, 0xC0, 0x70));
    p.setPen(QPen(QColor(0x3A, 0x26, 0x1E), 2));
    // The mast runs from the deck at 238 up to 168, where the flag hangs. The sails stand 3 either
    // side of x 306, so the mast's 2-pixel line shows between them.
    p.drawLine(QPointF(306, 238), QPointF(306, 168));
    p.setPen(Qt::NoPen);
    QPainterPath mainSail;
    mainSail.moveTo(309, 170);
    mainSail.quadTo(330, 200, 342, 234);
    mainSail.lineTo(309, 234);
    mainSail.closeSubpath();
    p.fillPath(mainSail, QColor(0xF4, 0xE9, 0xD8));
    QPainterPath jib;
    jib.moveTo(303, 176);
    jib.lineTo(303, 232);
    jib.lineTo(274, 232);
    jib.closeSubpath();
    p.fillPath(jib, QColor(0xE8, 0xC9, 0xA8));
    QPainterPath flag;
    flag.moveTo(306, 168);
    flag.lineTo(318, 172);
    flag.lineTo(306, 176);
    flag.closeSubpath();
    p.fillPath(flag, QColor(0xD9, 0x3A, 0x3A));
    // The shadow is drawn last and lies just under the keel, from 254 to 262. The pen is still off
    // from above, so it has no outline.
    p.setBrush(QColor(0x0E, 0x14, 0x2C, 150));
    p.drawEllipse(QRectF(270, 254, 72, 8));
}

void PaintGulls(QPainter& p)
{
    // Each gull is an open stroke of two arcs that meet at its point, with wings 18 across. The
    // brush is cleared so the path is not filled.
    p.setPen(QPen(QColor(0x22, 0x1C, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF gull : {QPointF(170, 52), QPointF(196, 66), QPointF(330, 128)}) {
        QPainterPath wings;
        wings.moveTo(gull + QPointF(-9, -2));
        wings.quadTo(gull + QPointF(-4, -6), gull);
        wings.quadTo(gull + QPointF(4, -6), gull + QPointF(9, -2));
        p.drawPath(wings);
    }
}

} // namespace

void PaintHarbour(QPainter& p)
{
    // The parts go back to front, and each one paints over those before it. The sea must follow
    // the sky to hide the sun's lower half, and the boat and gulls come last.
    PaintDuskSky(p);
    PaintCoasts(p);
    PaintSea(p);
    PaintLighthouse(p);
    PaintBoat(p);
    PaintGulls(p);
}
