// The window's controls with their fonts, colours and start-up places.
#include "form1.h"

#include "fonts.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor WindowBlue(0x00, 0x00, 0xC0);

void SetColours(QWidget* widget, const QColor& text, const QColor& back)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, back);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(QWidget* parent, const char* caption, double left, double top, double width)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setFont(SansFont(9.75, true));
    button->setFocusPolicy(Qt::NoFocus);
    SetTwipsGeometry(button, left, top, width, 375);
    button->hide();
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QColor& text, double pointSize)
{
    auto* label = new QLabel(parent);
    label->setFont(SansFont(pointSize, true));
    SetColours(label, text, WindowBlue);
    label->hide();
    return label;
}

// A read-only field that only shows; it never takes the focus, so Ctrl+X always reaches e&Xit.
QLineEdit* MakeField(QWidget* parent, const QColor& text, const QColor& back, double pointSize)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFont(SansFont(pointSize, true));
    SetColours(field, text, back);
    field->hide();
    return field;
}

} // namespace

void Form1::CreateControls()
{
    // Only the background: the buttons inherit the rest and keep the window system's look.
    Board = new QWidget(this);
    QPalette palette = Board->palette();
    palette.setColor(QPalette::Window, WindowBlue);
    Board->setPalette(palette);
    Board->setAutoFillBackground(true);
    setCentralWidget(Board);

    // Created first so that it lies beneath everything else.
    Image1 = new QLabel(Board);
    Image1->setPixmap(QPixmap(QStringLiteral(":/tilvane/splash.png")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(Image1, 840, 480, 4305, 2775);

    Label1 = MakeLabel(Board, QColor(0xFF, 0xFF, 0x80), 9.75);
    SetTwipsGeometry(Label1, 1080, 120, 855, 255);
    Label2 = MakeLabel(Board, QColor(0xC0, 0xC0, 0xC0), 8.25);
    Label2->setText(QStringLiteral("Moves:"));
    SetTwipsGeometry(Label2, 2880, 120, 615, 255);
    Label2->setFont(NarrowedToFit(Label2->font(), Label2->text(), Label2->contentsRect().width()));

    const QFont tileFont = QApplication::font("QPushButton");
    for (auto& button : Command1) {
        button = new QPushButton(Board);
        button->setFont(tileFont);
        SetTwipsGeometry(button, 0, 0, 375, 375);
        button->hide();
    }

    Command3 = MakeButton(Board, "L", 840, 720, 375);
    Command4 = MakeButton(Board, "R", 1320, 720, 375);
    Command5 = MakeButton(Board, "U", 1800, 720, 375);
    Command6 = MakeButton(Board, "D", 2280, 720, 375);
    COMMAND2 = MakeButton(Board, "MANUAL", 2280, 2400, 1095);

    Text2 = MakeField(Board, QColor(0xC0, 0xC0, 0xC0), WindowBlue, 8.25);
    SetTwipsGeometry(Text2, 3720, 120, 855, 285);
    Text1 = MakeField(Board, QColor(0xFF, 0x00, 0x00), QColor(0xC0, 0xC0, 0xFF), 13.5);
    Text1->setFrame(false);
    Text1->setText(QStringLiteral(" WORKING!"));
    SetTwipsGeometry(Text1, 1920, 1320, 1815, 375);
}
