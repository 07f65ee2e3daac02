// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls with their fonts, colours and start-up places.
#include "main_window.h"

#include "fonts.h"
#include "palette.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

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
    SetDesignedFont(button, SansFont(9.75, true));
    button->setFocusPolicy(Qt::NoFocus);
    SetTwipsGeometry(button, left, top, width, 375);
    button->hide();
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QColor& text, double pointSize)
{
    auto* label = new QLabel(parent);
    SetDesignedFont(label, SansFont(pointSize, true), FontFit::NarrowToFit);
    SetColours(label, text, Colours::WindowBlue);
    label->hide();
    return label;
}

// A read-only field that only shows; it never takes the focus, so Ctrl+X always reaches e&Xit.
QLineEdit* MakeField(QWidget* parent, const QColor& text, const QColor& back, double pointSize)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    SetDesignedFont(field, SansFont(pointSize, true));
    SetColours(field, text, back);
    field->hide();
    return field;
}

} // namespace

void MainWindow::CreateControls()
{
    // Only the background: the buttons inherit the rest and keep the window system's look.
    BoardArea = new QWidget(this);
    QPalette palette = BoardArea->palette();
    palette.setColor(QPalette::Window, Colours::WindowBlue);
    BoardArea->setPalette(palette);
    BoardArea->setAutoFillBackground(true);
    setCentralWidget(BoardArea);

    // Created first so that it lies beneath everything else.
    SplashPicture = new QLabel(BoardArea);
    SplashPicture->setPixmap(QPixmap(QStringLiteral(":/tilvane/splash.png")));
    // Drawn smoothly to fill its place, which grows with the window's scale.
    SplashPicture->setScaledContents(true);
    SetTwipsGeometry(SplashPicture, 840, 480, 4305, 2775);

    SizeLabel = MakeLabel(BoardArea, Colours::SizeYellow, 9.75);
    SetTwipsGeometry(SizeLabel, 1080, 120, 855, 255);
    MovesCaption = MakeLabel(BoardArea, Colours::MovesGrey, 8.25);
    MovesCaption->setText(QStringLiteral("Moves:"));
    SetTwipsGeometry(MovesCaption, 2880, 120, 615, 255);
    ShowDesignedFont(MovesCaption);
    // Where the splash was, for the window the splash leaves empty: how to begin.
    StartHint = MakeLabel(BoardArea, Colours::SizeYellow, 9.75);
    StartHint->setText(QStringLiteral("Choose a board from the Type menu."));
    StartHint->setAlignment(Qt::AlignCenter);
    StartHint->setWordWrap(true);
    SetTwipsGeometry(StartHint, 840, 1320, 4305, 600);

    const QFont tileFont = QApplication::font("QPushButton");
    for (auto& button : TileButtons) {
        button = new QPushButton(BoardArea);
        SetDesignedFont(button, tileFont);
        SetTwipsGeometry(button, 0, 0, 375, 375);
        button->hide();
    }

    LeftButton = MakeButton(BoardArea, "L", 840, 720, 375);
    RightButton = MakeButton(BoardArea, "R", 1320, 720, 375);
    UpButton = MakeButton(BoardArea, "U", 1800, 720, 375);
    DownButton = MakeButton(BoardArea, "D", 2280, 720, 375);
    AutoButton = MakeButton(BoardArea, "MANUAL", 2280, 2400, 1095);

    MoveCountField = MakeField(BoardArea, Colours::MovesGrey, Colours::WindowBlue, 8.25);
    SetTwipsGeometry(MoveCountField, 3720, 120, 855, 285);
    // Best, the fewest moves that solve the board, stands under Moves in its style.
    BestCaption = MakeLabel(BoardArea, Colours::MovesGrey, 8.25);
    BestCaption->setText(QStringLiteral("Best:"));
    BestCaption->setToolTip(QStringLiteral("The fewest moves that solve this board as it was dealt or opened"));
    SetTwipsGeometry(BestCaption, 2880, 420, 615, 255);
    ShowDesignedFont(BestCaption);
    BestField = MakeField(BoardArea, Colours::MovesGrey, Colours::WindowBlue, 8.25);
    SetTwipsGeometry(BestField, 3720, 420, 855, 285);
    WorkingNotice = MakeField(BoardArea, Colours::NoticeRed, Colours::NoticeLilac, 13.5);
    WorkingNotice->setFrame(false);
    WorkingNotice->setText(QStringLiteral(" WORKING!"));
    SetTwipsGeometry(WorkingNotice, 1920, 1320, 1815, 375);
}
