// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/drawn_picture.h"

#include <QPainter>

#include <utility>

DrawnPicture::DrawnPicture(QWidget* parent, QSize designSize, std::function<void(QPainter&)> paint)
    : QWidget(parent), Design(designSize), Paint(std::move(paint))
{
    // Every pixel is painted: nothing behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawnPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each axis is scaled on its own, so a widget of another shape stretches the picture: a 287 by
    // 185 design shown at 574 by 370 is drawn at twice its size both ways.
    p.scale(double(width()) / Design.width(), double(height()) / Design.height());
    Paint(p);
}
