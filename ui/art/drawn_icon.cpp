// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/drawn_icon.h"

#include "ui/art/icon_art.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Every size comes from the one drawing that also makes the installed icons, so the window's icon
// and the desktop's match pixel for pixel at the installed sizes.
class DrawnIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        const QRect square(rect.center() - QPoint(side / 2, side / 2), QSize(side, side));
        painter->drawImage(square, DrawIcon(int(side * painter->device()->devicePixelRatioF())));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        return QPixmap::fromImage(DrawIcon(side));
    }

    // The sizes the desktop is given as files: a window system that picks from a list picks these.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : IconSizes)
            sizes << QSize(size, size);
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine; }
    QString key() const override { return QStringLiteral("tilvane-drawn"); }
};

} // namespace

QIcon DrawnIcon()
{
    return QIcon(new DrawnIconEngine);
}
