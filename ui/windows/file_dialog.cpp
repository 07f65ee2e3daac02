// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog of Open and Save, and the routines that turn its answer into GamePath.
#include "ui/windows/file_dialog.h"

#include "core/game.h"
#include "core/game_path.h"
#include "ui/layout/dialog_placement.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QShowEvent>
#include <QStringList>
#include <QToolTip>

namespace {

std::optional<QString> RunModally(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.size() != 1)
        return std::nullopt;
    return files.first();
}

} // namespace

// Qt's own dialog rather than the desktop's: it looks and behaves the same everywhere, and every
// setting below reaches it.
GameFileDialog::GameFileDialog(QWidget* owner) : QFileDialog(owner), Run(RunModally)
{
    setObjectName(QStringLiteral("GameFileDialog"));
    setOption(DontUseNativeDialog);
}

std::optional<std::string> GameFileDialog::ShowFor(Mode mode)
{
    setAcceptMode(mode == Mode::Open ? AcceptOpen : AcceptSave);
    // The game's own rule completes the name: Open must be able to return a name typed without
    // its extension, and WriteGame asks its own question before replacing a file.
    setFileMode(AnyFile);
    setOption(DontConfirmOverwrite);
    // Every showing starts with the games listed.
    setNameFilters(mode == Mode::Open ? QStringList{GamesFilter(), AllFilesFilter()} : QStringList{GamesFilter()});
    const std::optional<QString> chosen = AskForPath();
    if (!chosen)
        return std::nullopt;
    return chosen->toStdString();
}

std::optional<QString> GameFileDialog::ShowForPicture()
{
    setAcceptMode(AcceptOpen);
    setFileMode(ExistingFile);
    setNameFilters({PicturesFilter(), AllFilesFilter()});
    return AskForPath();
}

QString GameFileDialog::PicturesFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    //: The file dialog's type for pictures; %1 is the names' endings, such as *.png *.jpg.
    return tr("Pictures (%1)").arg(patterns.join(' '));
}

// Each showing starts in the folder of the path chosen last, with its name.
std::optional<QString> GameFileDialog::AskForPath()
{
    if (!Folder.isEmpty())
        setDirectory(Folder);
    // Last, since setting the filter may change the extension of the name already in the dialog.
    if (!LastChosenName.isEmpty())
        selectFile(LastChosenName);

    const std::optional<QString> chosen = Run(*this);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QFileInfo file(*chosen);
    Folder = file.absolutePath();
    LastChosenName = file.fileName();
    return chosen;
}

// Qt places a dialog before the window system has drawn its frame, and misses the main window's
// middle by the frame's thickness.
void GameFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    if (!event->spontaneous())
        CentreOnOwner(*this);
}

// Enter in the name's completion list reaches the name field through the list, and the field's
// Enter accepts the dialog there and then. The completer hides its list only once the field has
// lost focus, and the field of a window that is closing keeps it until the window system moves
// focus on, later: the list would stay open over the main window and take its next click or key.
// Every way out (Enter, a double-click, the buttons, Escape, the window closing) passes through
// here, so whatever the dialog has open over it closes with it.
void GameFileDialog::done(int result)
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->hide();
    QToolTip::hideText();
    QFileDialog::done(result);
}

GameFileDialog& GameFileDialog::Of(QWidget& owner)
{
    if (auto* dialog = owner.findChild<GameFileDialog*>(QStringLiteral("GameFileDialog"), Qt::FindDirectChildrenOnly))
        return *dialog;
    return *new GameFileDialog(&owner);
}

GameFileDialog& GameFileDialog::PictureDialogOf(QWidget& owner)
{
    const QString name = QStringLiteral("PictureFileDialog");
    if (auto* dialog = owner.findChild<GameFileDialog*>(name, Qt::FindDirectChildrenOnly))
        return *dialog;
    auto* dialog = new GameFileDialog(&owner);
    dialog->setObjectName(name);
    return *dialog;
}

namespace {

// The two commands ask alike. Whether the file is there is the reader's to find out, and to say.
void AskPath(Game& g, GameFileDialog& dialog, GameFileDialog::Mode mode)
{
    const std::optional<std::string> chosen = dialog.ShowFor(mode);
    g.PathRejected = !chosen;
    if (!chosen)
        return;
    // A file picked under "All files" is read by the name it has.
    g.GamePath = dialog.ChoseUnderAllFiles() ? *chosen : ApplyExtensionRule(*chosen);
}

} // namespace

void AskOpenPath(Game& g, GameFileDialog& dialog)
{
    AskPath(g, dialog, GameFileDialog::Mode::Open);
}

void AskSavePath(Game& g, GameFileDialog& dialog)
{
    AskPath(g, dialog, GameFileDialog::Mode::Save);
}
