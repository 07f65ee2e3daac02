// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout/fonts.h"

#include "ui/layout/twips.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace {

constexpr const char* FontProperty = "designedFont";
constexpr const char* FitProperty = "narrowToFit";

QFont Scaled(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    return font;
}

} // namespace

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

void SetDesignedFont(QWidget* control, const QFont& font, FontFit fit)
{
    control->setProperty(FontProperty, font);
    control->setProperty(FitProperty, fit == FontFit::NarrowToFit);
    ShowDesignedFont(control);
}

QFont DesignedFont(const QWidget* control)
{
    return control->property(FontProperty).value<QFont>();
}

// A control that was never given a designed font keeps the one it inherits.
void ShowDesignedFont(QWidget* control)
{
    const QVariant designed = control->property(FontProperty);
    if (!designed.isValid())
        return;
    QFont font = Scaled(designed.value<QFont>(), TwipsScaleOf(control->parentWidget()).Factor);
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label != nullptr && control->property(FitProperty).toBool())
        font = NarrowedToFit(font, label->text(), label->contentsRect().width());
    control->setFont(font);
}
