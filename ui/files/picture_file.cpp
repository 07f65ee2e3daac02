// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/picture_file.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <algorithm>
#include <cmath>

QSize PictureSourceSize(QSize image, int side)
{
    const double shorter = std::min(image.width(), image.height());
    const double pixels = double(image.width()) * image.height();
    const double scale = std::min({1.0, side / shorter, std::sqrt(MostPicturePixels / pixels)});
    return {std::max(1, int(std::lround(image.width() * scale))),
        std::max(1, int(std::lround(image.height() * scale)))};
}

// Never below a size that draws a 3 x 3 board sharply, nor above what a large screen holds.
int PictureSourceSide()
{
    int side = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        side = std::max({side, pixels.width(), pixels.height()});
    }
    return std::clamp(side, 1024, 3072);
}

// The reader scales while it decodes where the format allows it, a row or a block at a time;
// where it cannot, Qt's limit on what one image may take refuses a file too large to hold.
QImage ReadPicture(const QString& path, int side)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(PictureSourceSize(size, side));
    QImage image = reader.read();
    // A reader that knew no size beforehand has read the image whole.
    if (!image.isNull() && !size.isValid())
        image = image.scaled(PictureSourceSize(image.size(), side), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
