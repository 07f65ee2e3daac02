// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/exact_palette.h"

#include <QHash>
#include <QVector>

#include <algorithm>

QImage ToExactPalette(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QVector<QRgb> colours = counts.keys().toVector();
    // Ties go by colour value, so the picture comes out the same on every run.
    std::sort(colours.begin(), colours.end(),
        [&](QRgb a, QRgb b) { return counts[a] != counts[b] ? counts[a] > counts[b] : a < b; });
    colours.resize(std::min<qsizetype>(colours.size(), 256));
    return image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}
