// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/player_messages.h"

#include "core/game.h"
#include "ui/board/tile_slide.h"
#include "ui/layout/dialog_placement.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>

#include <system_error>

namespace {

// The window menu, close, and the gaps at either end of a title bar, in lines of the title's font.
constexpr int TitleBarButtonsRoom = 6;

// Qt places a box before the window system has drawn its frame, and misses the main window's
// middle by the frame's thickness. The box's size is final only once its own showEvent has run.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // A box is as narrow as its text, and the window system cuts a longer title short: a short
    // word such as "Completed" under "Congratulations" showed as "C… ns". The box is made as
    // wide as its title needs in the title bar's font, with room for the bar's buttons.
    void KeepTitleWhole()
    {
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        const int width = title.horizontalAdvance(windowTitle()) + TitleBarButtonsRoom * title.height();
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (grid != nullptr)
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            CentreOnOwner(*this);
    }
};

// A message box wraps its text only between words, and a long file name is one word that would
// run off the box: a zero-width space every so many characters lets the name wrap instead.
QString Wrappable(const QString& text)
{
    constexpr int LongestRun = 40;
    QString wrappable;
    int run = 0;
    for (const QChar c : text) {
        wrappable += c;
        run = c.isSpace() || c == QDir::separator() ? 0 : run + 1;
        if (run >= LongestRun && !c.isHighSurrogate()) {
            wrappable += QChar(0x200B);
            run = 0;
        }
    }
    return wrappable;
}

// A path as the player sees it in the file dialog, in quotes.
QString Quoted(const QString& path)
{
    return QStringLiteral("\u201C%1\u201D").arg(Wrappable(QDir::toNativeSeparators(path)));
}

// The system's own words for an error number.
QString SystemReport(int error)
{
    const QString words = QString::fromStdString(std::generic_category().message(error));
    return PlayerMessages::tr("The system reports \u201C%1\u201D.").arg(words);
}

QString ReadReason(FileFailure failure, int error)
{
    switch (failure) {
    case FileFailure::NoSuchFile:
        return PlayerMessages::tr("There is no file of that name.");
    case FileFailure::IsFolder:
        return PlayerMessages::tr("It is a folder, not a file.");
    case FileFailure::NotAFile:
        return PlayerMessages::tr("It is not an ordinary file.");
    case FileFailure::NoPermission:
        return PlayerMessages::tr("You do not have permission to read it.");
    case FileFailure::NotAGame:
        return PlayerMessages::tr("It is not a Tilvane game.");
    case FileFailure::Empty:
        return PlayerMessages::tr("The saved game is damaged: the file is empty.");
    case FileFailure::TooShort:
        return PlayerMessages::tr("The saved game is damaged: the file is cut short.");
    case FileFailure::BadCells:
        return PlayerMessages::tr("The saved game is damaged: its tiles are not each there once.");
    case FileFailure::BadMoveCount:
        return PlayerMessages::tr("The saved game is damaged: its move count is above 32767.");
    default:
        return SystemReport(error);
    }
}

QString SaveReason(FileFailure failure, int error, const QString& path)
{
    switch (failure) {
    case FileFailure::NoSuchFolder:
        return PlayerMessages::tr("There is no folder %1.").arg(Quoted(QFileInfo(path).path()));
    case FileFailure::IsFolder:
        return PlayerMessages::tr("That is the name of a folder.");
    case FileFailure::NoPermission:
        return PlayerMessages::tr("You do not have permission to save there.");
    case FileFailure::DiskFull:
        return PlayerMessages::tr("The disk is full.");
    default:
        return SystemReport(error);
    }
}

} // namespace

QString AlertTitle()
{
    //: The title of a box that tells of an error; one word, in capitals.
    return PlayerMessages::tr("ALERT");
}

PlayerMessages::PlayerMessages(QWidget& owner, TileSlide& slide)
    : Owner(owner), Slide(slide), Run([](QMessageBox& box) { return QMessageBox::StandardButton(box.exec()); })
{}

// A box comes up over the board it speaks of: the slide that led to it is drawn to its end first.
MessageAnswer PlayerMessages::Show(const QString& text, const QString& title, MessageStyle style,
    const QString& details)
{
    Slide.WaitUntilDrawn();
    CentredMessageBox box(&Owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setInformativeText(details);
    // Exit closes the box with the rest of the program's windows: it answers as Escape would.
    if (ExitItem != nullptr)
        box.addAction(ExitItem);
    box.setText(text);
    box.setWindowTitle(title);
    QPushButton* replay = nullptr;
    QPushButton* review = nullptr;
    switch (style) {
    case MessageStyle::ExclamationOk:
    case MessageStyle::PlayerWon:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::InformationOk:
    case MessageStyle::ComputerWon:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::QuestionYesNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Answering by reflex must not overwrite a saved game.
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    if (style == MessageStyle::PlayerWon || style == MessageStyle::ComputerWon) {
        replay = box.addButton(tr("&Replay"), QMessageBox::ActionRole);
        review = box.addButton(tr("Re&view"), QMessageBox::ActionRole);
        // Enter and Escape only close the box, as they close every other box: a dialog gives Enter
        // to the button with the focus, which would otherwise be the last one added.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        replay->setAutoDefault(false);
        review->setAutoDefault(false);
    }
    box.KeepTitleWhole();
    const QMessageBox::StandardButton answer = Run(box);
    if (box.clickedButton() != nullptr && box.clickedButton() == replay)
        return MessageAnswer::Replay;
    if (box.clickedButton() != nullptr && box.clickedButton() == review)
        return MessageAnswer::Review;
    switch (answer) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Closing a Yes/No box by its close box or Escape answers No.
        return style == MessageStyle::QuestionYesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

// The old message's words come first, so that it stays recognisable; the file follows, and the
// reason on a line of its own.
QString ReadFailureText(const Game& g)
{
    const QString path = QString::fromStdString(g.GamePath);
    return PlayerMessages::tr("Error reading %1.\n%2")
        .arg(Quoted(path), ReadReason(g.FileFailureKind, g.FileSystemError));
}

void PlayerMessages::ShowReadFailure(const Game& g)
{
    Show(ReadFailureText(g), AlertTitle(), MessageStyle::ExclamationOk);
}

void PlayerMessages::ShowSaveFailure(const Game& g)
{
    const QString path = QString::fromStdString(g.GamePath);
    const QString text =
        tr("Error saving %1.\n%2").arg(Quoted(path), SaveReason(g.FileFailureKind, g.FileSystemError, path));
    Show(text, AlertTitle(), MessageStyle::ExclamationOk);
}
