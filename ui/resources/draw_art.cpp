// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures that the game ships: the splash picture (numbered tiles on the window's blue)
// and the About box's picture into ui/resources, and the program's icon in every hicolor size and
// as SVG into data/icons. Run it from the build folder with the project's folder as its argument:
//   QT_QPA_PLATFORM=offscreen ./tilvane-draw-art ../..
#include "about_art.h"
#include "classic_tile.h"
#include "exact_palette.h"
#include "icon_art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

const QColor WindowBlue(0x00, 0x00, 0xC0);
const QColor Yellow(0xFF, 0xFF, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);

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
                    QString::fromLatin1(numbers[row][col]), 22, 2);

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

bool Written(bool ok, const QString& path)
{
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

bool Save(const QImage& image, const QString& path)
{
    return Written(QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG"), path);
}

bool Save(const QByteArray& text, const QString& path)
{
    QFile file(path);
    return Written(QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
            && file.write(text) == text.size(),
        path);
}

// Where the desktop looks for an application's icon: hicolor/<size>/apps/<application id>.
QString IconPath(const QDir& project, const QString& size, const char* extension)
{
    return project.filePath(
        QStringLiteral("data/icons/hicolor/%1/apps/" TILVANE_APP_ID ".%2").arg(size, QLatin1String(extension)));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <project folder>\n", argv[0]);
        return 2;
    }
    const QDir project(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(DrawSplash(), project.filePath(QStringLiteral("ui/resources/splash.png")))
        && Save(DrawAbout(), project.filePath(QStringLiteral("ui/resources/about.png")));
    for (int size : IconSizes)
        ok = ok && Save(DrawIcon(size), IconPath(project, QStringLiteral("%1x%1").arg(size), "png"));
    ok = ok && Save(IconSvg(), IconPath(project, QStringLiteral("scalable"), "svg"));
    return ok ? 0 : 1;
}
