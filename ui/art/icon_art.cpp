// SPDX-License-Identifier: GPL-3.0-or-later
// The icon: tiles 1, 2 and 3 and the blank, two by two on navy, as a picture and as SVG.
#include "ui/art/icon_art.h"

#include "ui/art/classic_tile.h"
#include "ui/art/exact_palette.h"
#include "ui/looks/palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <algorithm>

namespace {

constexpr int SvgSize = 256;

struct IconTile {
    QRect Rect;
    QString Number;
};

// Gap, bevel and digits grow with the size from the 32-pixel icon's 1, 1 and 11 pixels. Below 32
// pixels the digits would not be readable, so the tiles go blank.
struct IconLayout {
    int Edge;
    int DigitPixels;
    std::array<IconTile, 3> Tiles;
};

IconLayout LayoutAt(int size)
{
    const int unit = std::max(1, qRound(size / 32.0));
    const int cell = size / 2;
    const QSize tile(cell - unit, cell - unit);
    const bool digits = size >= 32;
    auto number = [digits](const char* text) { return digits ? QString::fromLatin1(text) : QString(); };
    return {unit, qRound(11.0 * size / 32),
        {{{QRect(QPoint(0, 0), tile), number("1")}, {QRect(QPoint(cell, 0), tile), number("2")},
            {QRect(QPoint(0, cell), tile), number("3")}}}};
}

QFont DigitFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The number's outline, placed as QPainter::drawText places it with Qt::AlignCenter: the advance
// centred across, the line's ascent and descent centred down.
QPainterPath DigitPath(const QRect& tile, const QString& number, int pixelSize)
{
    const QFont font = DigitFont(pixelSize);
    const QFontMetricsF metrics(font);
    const QRectF face(tile);
    const QPointF baseline(face.left() + (face.width() - metrics.horizontalAdvance(number)) / 2,
        face.top() + (face.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
    QPainterPath path;
    path.addText(baseline, font, number);
    return path;
}

// The sixteen colours of the classic palette, which the small icons keep to.
QVector<QRgb> ClassicPalette()
{
    return {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128), qRgb(128, 0, 128),
        qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),
        qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QString SvgNumber(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString SvgPathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += u'M';
            break;
        case QPainterPath::LineToElement:
            data += u'L';
            break;
        case QPainterPath::CurveToElement:
            data += u'C';
            break;
        case QPainterPath::CurveToDataElement:
            data += u' ';
            break;
        }
        data += SvgNumber(element.x) + u' ' + SvgNumber(element.y);
    }
    return data;
}

QString SvgRect(const QRect& r, const QColor& colour)
{
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(colour.name());
}

} // namespace

// The small sizes keep today's look to the pixel: hinted digits without smoothing, sixteen
// colours. From 48 pixels up the digits are smoothed, as they are in the SVG.
QImage DrawIcon(int size)
{
    const IconLayout layout = LayoutAt(size);
    const bool smooth = size >= 48;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Colours::Navy);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
    for (const IconTile& tile : layout.Tiles)
        DrawTile(p, tile.Rect, tile.Number, layout.DigitPixels, layout.Edge);
    p.end();
    if (smooth)
        return ToExactPalette(image);
    return image.convertToFormat(QImage::Format_Indexed8, ClassicPalette(), Qt::ThresholdDither);
}

QByteArray IconSvg()
{
    const IconLayout layout = LayoutAt(SvgSize);
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(SvgSize);
    svg += SvgRect(QRect(0, 0, SvgSize, SvgSize), Colours::Navy);
    for (const IconTile& tile : layout.Tiles) {
        for (const ColouredRect& band : TileBands(tile.Rect, layout.Edge))
            svg += SvgRect(band.Rect, band.Colour);
        const QPainterPath digit = DigitPath(tile.Rect, tile.Number, layout.DigitPixels);
        svg += QStringLiteral("  <path fill=\"#000000\"%1 d=\"%2\"/>\n")
                   .arg(digit.fillRule() == Qt::OddEvenFill ? QStringLiteral(" fill-rule=\"evenodd\"") : QString(),
                       SvgPathData(digit));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}
