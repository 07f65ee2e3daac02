// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon in every hicolor size and as SVG into data/icons, from the drawing the
// window itself makes its icon with. Run it from the build folder with the project's folder as
// its argument:
//   QT_QPA_PLATFORM=offscreen ./tilvane-draw-art ../..
#include "ui/art/icon_art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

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
    bool ok = true;
    for (int size : IconSizes)
        ok = ok && Save(DrawIcon(size), IconPath(project, QStringLiteral("%1x%1").arg(size), "png"));
    ok = ok && Save(IconSvg(), IconPath(project, QStringLiteral("scalable"), "svg"));
    return ok ? 0 : 1;
}
