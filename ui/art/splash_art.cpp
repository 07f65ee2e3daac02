// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/splash_art.h"

#include "ui/art/classic_tile.h"
#include "ui/looks/palette.h"

#include <QFont>
#include <QPainter>

namespace {

const QColor Yellow(0xFF, 0xFF, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);

} // namespace

// A board of 3 x 3 tiles, two of them out of place and the blank waiting beside them, and the
// program's name.
void PaintSplash(QPainter& p)
{
    p.fillRect(QRect(QPoint(0, 0), SplashDesignSize), Colours::WindowBlue);
    const int cell = 48;
    const QPoint origin(14, 22);
    // This is the navy frame behind the board: 4 beyond the 3 by 48 grid on each side, which makes
    // a 152 square starting at (10, 18).
    p.fillRect(QRect(origin - QPoint(4, 4), QSize(3 * cell + 8, 3 * cell + 8)), Colours::Navy);
    // An empty string marks the blank cell. No tile is drawn there, so the frame's navy shows
    // through.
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
    // Both texts sit in a column right of the board, from x 168 to 284, inside the design's width
    // of 287.
    p.drawText(QRect(168, 40, 116, 40), Qt::AlignCenter, QStringLiteral("Tilvane"));

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Silver);
    p.drawText(QRect(168, 86, 116, 60), Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("slide the tiles\nback into order"));
}
