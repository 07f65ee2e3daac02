#include "about.h"

#include "fonts.h"
#include "twips.h"
#include "version.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor WindowOlive(192, 192, 0);

struct CreditLine {
    const char* Text;
    double Left, Top, Width;
};

// The first line names the program, the second its makers, and the last three the tools.
constexpr std::array<CreditLine, 5> CreditLines{{
    {"Tilvane sliding-tile puzzle", 840, 2280, 2895},
    {"By the Tilvane team", 1080, 2520, 2175},
    {"with Qt 6,", 1680, 2760, 1095},
    {"C++20 and", 1680, 3000, 1095},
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
    field->setFont(font);
    // A line too long for a wider font is cut at its end rather than scrolled to it.
    field->setCursorPosition(0);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, WindowOlive);
    field->setPalette(palette);
    return field;
}

} // namespace

ABOUT::ABOUT(QWidget* main) : SecondaryWindow(main, QStringLiteral("About"), WindowOlive)
{
    QFont titleFont = SansFont(13.5, true);
    titleFont.setItalic(true);
    Title = MakeText(this, QStringLiteral("Tilvane V" TILVANE_SHORT_VERSION), titleFont);
    SetTwipsGeometry(Title, 840, 0, 2775, 375);

    // Scaled, so that the picture fills its 2700 x 1740 twips at any dots per inch.
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QStringLiteral(":/tilvane/about.png")));
    Image1->setScaledContents(true);
    SetTwipsGeometry(Image1, 840, 480, 2700, 1740);

    const QFont creditFont = QApplication::font("QLineEdit");
    for (std::size_t i = 0; i < Credits.size(); ++i) {
        const CreditLine& line = CreditLines[i];
        Credits[i] = MakeText(this, QString::fromLatin1(line.Text), creditFont);
        SetTwipsGeometry(Credits[i], line.Left, line.Top, line.Width, 285);
    }
    QPalette first = Credits[0]->palette();
    first.setColor(QPalette::Text, QColor(0, 0, 192));
    Credits[0]->setPalette(first);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setFont(SansFont(9.75, true));
    QPalette button = Command1->palette();
    button.setColor(QPalette::Button, QColor(192, 192, 255));
    Command1->setPalette(button);
    SetTwipsGeometry(Command1, 1800, 3960, 615, 375);
    SetOuterTwips(2565, 930, 4275, 4665);

    connect(Command1, &QPushButton::clicked, this, &ABOUT::Command1_Click);
}

void ABOUT::Command1_Click()
{
    close();
}
