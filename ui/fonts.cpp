// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

QFont SansFont(double pointSize, bool bold)
{
    static const QString family = [] {
        const QString classic = QStringLiteral("MS Sans Serif");
        if (QFontDatabase::families().contains(classic))
            return classic;
        // Leaving the choice to Qt's substitution could land on any face; the system's own UI
        // font is the nearest thing to the face the layout was drawn for.
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont NarrowedToFit(QFont font, const QString& text, int width)
{
    for (int stretch : {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}
