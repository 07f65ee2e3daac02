// Draws the pictures that ui/resources ships: the splash picture and the window icon, numbered
// tiles on the window's blue, and the About box's picture. Run it from the build folder with the
// resources folder as its argument:
//   QT_QPA_PLATFORM=offscreen ./tilvane-draw-art ../../ui/resources
#include "about_art.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

const QColor WindowBlue(0x00, 0x00, 0xC0);
const QColor Yellow(0xFF, 0xFF, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);

// A raised tile in the window system's classic look: light top-left edge, dark bottom-right.
void DrawTile(QPainter& p, const QRect& r, const QString& number, int pixelSize)
{
    p.fillRect(r, Silver);
    const int edge = r.width() >= 20 ? 2 : 1;
    p.fillRect(QRect(r.left(), r.top(), r.width(), edge), Qt::white);
    p.fillRect(QRect(r.left(), r.top(), edge, r.height()), Qt::white);
    p.fillRect(QRect(r.left(), r.bottom() - edge + 1, r.width(), edge), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(r.right() - edge + 1, r.top(), edge, r.height()), QColor(0x80, 0x80, 0x80));
    if (number.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, number);
}

// 256 colours. The commonest are kept exactly, so the picture's blue is the window's blue to the
// bit; only rare edge shades of the smoothed lettering are approximated.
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

// A board of 3 x 3 tiles, two of them out of place and the blank waiting beside them, and the
// program's name.
QImage DrawSplash()
{
    QImage image(287, 185, QImage::Format_RGB32);
    image.fill(WindowBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    const int cell = 48;
    const QPoint origin(14, 22);
    p.fillRect(QRect(origin - QPoint(4, 4), QSize(3 * cell + 8, 3 * cell + 8)), QColor(0x00, 0x00, 0x80));
    const char* numbers[3][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "", "8"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (*numbers[row][col] != '\0')
                DrawTile(p, QRect(origin + QPoint(col * cell, row * cell), QSize(cell - 2, cell - 2)),
                    QString::fromLatin1(numbers[row][col]), 22);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(26);
    p.setFont(title);
    p.setPen(Yellow);
    p.drawText(QRect(168, 40, 116, 40), Qt::AlignCenter, QStringLiteral("Tilvane"));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Silver);
    p.drawText(QRect(168, 86, 116, 60), Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("slide the tiles\nback into order"));
    p.end();
    return ToExactPalette(image);
}

// The sixteen colours of the classic palette, which the icon is limited to.
QVector<QRgb> ClassicPalette()
{
    return {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),
        qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255),
        qRgb(255, 255, 255)};
}

// Three tiles and the blank on the window's blue; the smaller size drops the digits, which
// would not be readable.
QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const int cell = size / 2;
    const bool digits = size >= 32;
    DrawTile(p, QRect(0, 0, cell - 1, cell - 1), digits ? QStringLiteral("1") : QString(), 11);
    DrawTile(p, QRect(cell, 0, cell - 1, cell - 1), digits ? QStringLiteral("2") : QString(), 11);
    DrawTile(p, QRect(0, cell, cell - 1, cell - 1), digits ? QStringLiteral("3") : QString(), 11);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, ClassicPalette(), Qt::ThresholdDither);
}

bool Save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Save(DrawSplash(), dir, "splash.png") && Save(DrawIcon(32), dir, "icon32.png")
        && Save(DrawIcon(16), dir, "icon16.png") && Save(DrawAbout(), dir, "about.png");
    return ok ? 0 : 1;
}
