// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/about_window.h"

#include "ui/art/about_art.h"
#include "ui/art/drawn_picture.h"

#include "ui/app/version.h"
#include "ui/layout/fonts.h"
#include "ui/layout/twips.h"
#include "ui/looks/palette.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct CreditLine {
    const char* Text;
    double Left, Top, Width;
};

// The first line names the program, the second its makers, and the last three the tools.
constexpr std::array<CreditLine, 5> CreditLines{{
    {QT_TRANSLATE_NOOP("AboutWindow", "Tilvane sliding-tile puzzle"), 840, 2280, 2895},
    {QT_TRANSLATE_NOOP("AboutWindow", "By the Tilvane team"), 1080, 2520, 2175},
    //: The credits read as one sentence over three lines: "with Qt 6, / C++20 and / CMake".
    {QT_TRANSLATE_NOOP("AboutWindow", "with Qt 6,"), 1680, 2760, 1095},
    {QT_TRANSLATE_NOOP("AboutWindow", "C++20 and"), 1680, 3000, 1095},
    {"CMake", 1680, 3240, 1095},
}};

// Text that only shows: no frame, no focus, the window's colour behind it.
QLineEdit* MakeText(QWidget* parent, const QString& text, const QFont& font)
{
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignHCenter);
    SetDesignedFont(field, font);
    // A line too long for a wider font is cut at its end rather than scrolled to it.
    field->setCursorPosition(0);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Colours::AboutOlive);
    field->setPalette(palette);
    return field;
}

} // namespace

AboutWindow::AboutWindow(QWidget* main) : SecondaryWindow(main, tr("About"), Colours::AboutOlive)
{
    QFont titleFont = SansFont(13.5, true);
    titleFont.setItalic(true);
    Title = MakeText(this, QStringLiteral("Tilvane V" TILVANE_SHORT_VERSION), titleFont);
    SetTwipsGeometry(Title, 840, 0, 2775, 375);

    AboutPicture = new DrawnPicture(this, AboutDesignSize, PaintAbout);
    SetTwipsGeometry(AboutPicture, 840, 480, 2700, 1740);

    const QFont creditFont = QApplication::font("QLineEdit");
    for (std::size_t i = 0; i < Credits.size(); ++i) {
        const CreditLine& line = CreditLines[i];
        Credits[i] = MakeText(this, tr(line.Text), creditFont);
        SetTwipsGeometry(Credits[i], line.Left, line.Top, line.Width, 285);
    }
    QPalette first = Credits[0]->palette();
    first.setColor(QPalette::Text, Colours::WindowBlue);
    Credits[0]->setPalette(first);

    OkButton = new QPushButton(tr("OK"), this);
    SetDesignedFont(OkButton, SansFont(9.75, true));
    QPalette button = OkButton->palette();
    button.setColor(QPalette::Button, Colours::NoticeLilac);
    OkButton->setPalette(button);
    SetTwipsGeometry(OkButton, 1800, 3960, 615, 375);
    SetEnterButton(OkButton);
    SetOuterTwips(4275, 4665);

    connect(OkButton, &QPushButton::clicked, this, &AboutWindow::OnOkClicked);
}

void AboutWindow::OnOkClicked()
{
    close();
}
