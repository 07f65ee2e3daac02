// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/built_in_pictures.h"

#include <QPainter>

#include <algorithm>

QString BuiltInKey(BuiltInPicture picture)
{
    switch (picture) {
    case BuiltInPicture::Harbour:
        return QStringLiteral("harbour");
    case BuiltInPicture::Hills:
        return QStringLiteral("hills");
    case BuiltInPicture::Balloons:
        break;
    }
    return QStringLiteral("balloons");
}

std::optional<BuiltInPicture> BuiltInOfKey(const QString& key)
{
    for (const BuiltInPicture picture : AllBuiltInPictures)
        if (BuiltInKey(picture) == key)
            return picture;
    return std::nullopt;
}

void PaintBuiltIn(BuiltInPicture picture, QPainter& p)
{
    switch (picture) {
    case BuiltInPicture::Harbour:
        PaintHarbour(p);
        return;
    case BuiltInPicture::Hills:
        PaintHills(p);
        return;
    case BuiltInPicture::Balloons:
        PaintBalloons(p);
        return;
    }
}

// The design is scaled to cover the board and centred on it: what falls outside is the crop.
QImage DrawBuiltInPicture(BuiltInPicture picture, QSize board)
{
    if (board.isEmpty())
        return {};
    QImage image(board, QImage::Format_RGB32);
    // Smoothed edges blend with what lies beneath them, which must be opaque: uninitialised
    // memory would leave them partly transparent, drawn lighter or darker on the screen.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::max(double(board.width()) / BuiltInDesignSize.width(),
        double(board.height()) / BuiltInDesignSize.height());
    p.translate((board.width() - BuiltInDesignSize.width() * scale) / 2,
        (board.height() - BuiltInDesignSize.height() * scale) / 2);
    p.scale(scale, scale);
    PaintBuiltIn(picture, p);
    return image;
}
