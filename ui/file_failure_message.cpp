// SPDX-License-Identifier: GPL-3.0-or-later
// The messages that tell the player why a saved game could not be read or saved.
#include "main_window.h"

#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace {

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
    return QStringLiteral("The system reports \u201C%1\u201D.").arg(words);
}

QString ReadReason(FileFailure failure, int error)
{
    switch (failure) {
    case FileFailure::NoSuchFile:
        return QStringLiteral("There is no file of that name.");
    case FileFailure::IsFolder:
        return QStringLiteral("It is a folder, not a file.");
    case FileFailure::NotAFile:
        return QStringLiteral("It is not an ordinary file.");
    case FileFailure::NoPermission:
        return QStringLiteral("You do not have permission to read it.");
    case FileFailure::NotAGame:
        return QStringLiteral("It is not a Tilvane game.");
    case FileFailure::Empty:
        return QStringLiteral("The saved game is damaged: the file is empty.");
    case FileFailure::TooShort:
        return QStringLiteral("The saved game is damaged: the file is cut short.");
    case FileFailure::BadCells:
        return QStringLiteral("The saved game is damaged: its tiles are not each there once.");
    case FileFailure::BadMoveCount:
        return QStringLiteral("The saved game is damaged: its move count is above 32767.");
    default:
        return SystemReport(error);
    }
}

QString SaveReason(FileFailure failure, int error, const QString& path)
{
    switch (failure) {
    case FileFailure::NoSuchFolder:
        return QStringLiteral("There is no folder %1.").arg(Quoted(QFileInfo(path).path()));
    case FileFailure::IsFolder:
        return QStringLiteral("That is the name of a folder.");
    case FileFailure::NoPermission:
        return QStringLiteral("You do not have permission to save there.");
    case FileFailure::DiskFull:
        return QStringLiteral("The disk is full.");
    default:
        return SystemReport(error);
    }
}

} // namespace

// The old message's words come first, so that it stays recognisable; the file follows, and the
// reason on a line of its own.
void MainWindow::ShowReadFailure()
{
    const QString path = QString::fromStdString(g.GamePath);
    const QString text =
        QStringLiteral("Error reading %1.\n%2").arg(Quoted(path), ReadReason(g.FileFailureKind, g.FileSystemError));
    ShowMessageBox(text.toStdString(), "ALERT", MessageStyle::ExclamationOk);
}

void MainWindow::ShowSaveFailure()
{
    const QString path = QString::fromStdString(g.GamePath);
    const QString text =
        QStringLiteral("Error saving %1.\n%2").arg(Quoted(path), SaveReason(g.FileFailureKind, g.FileSystemError, path));
    ShowMessageBox(text.toStdString(), "ALERT", MessageStyle::ExclamationOk);
}
