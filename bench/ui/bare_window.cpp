// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt window showing a board can do: one widget painting fifteen numbered tiles, with no
// settings, files, menus or translations. What the game's start-up is measured against.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class FifteenTiles : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x00, 0x00, 0xC0));
        constexpr int Cell = 48;
        for (int tile = 1; tile <= 15; ++tile) {
            const QRect cell(8 + (tile - 1) % 4 * Cell, 8 + (tile - 1) / 4 * Cell, Cell - 2, Cell - 2);
            p.fillRect(cell, QColor(0xC0, 0xC0, 0xC0));
            p.drawText(cell, Qt::AlignCenter, QString::number(tile));
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FifteenTiles window;
    window.setWindowTitle(QStringLiteral("Fifteen tiles"));
    window.resize(4 * 48 + 16, 4 * 48 + 16);
    window.show();
    return application.exec();
}
