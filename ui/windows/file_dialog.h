// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs: the one of Open and Save, with the routines that ask it for GamePath, and the
// one of View > Tiles > Choose Picture, which asks for an image.
#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

struct Game;

class GameFileDialog : public QFileDialog {
    Q_OBJECT

public:
    enum class Mode { Open, Save };

    // The types the dialog offers: Open both, Save only the first.
    // Functions, not constants: the words are the language's, known only once the catalogue loads.
    static QString GamesFilter() { return tr("Tilvane games (*.puz)"); }
    static QString AllFilesFilter() { return tr("All files (*)"); }
    // Every kind of image Qt reads here, by the names' endings.
    static QString PicturesFilter();

    explicit GameFileDialog(QWidget* owner);

    // The owner's dialog, made on its first use and kept for the rest of the run.
    static GameFileDialog& Of(QWidget& owner);
    // The owner's dialog for pictures, a second one, so that each keeps its own folder.
    static GameFileDialog& PictureDialogOf(QWidget& owner);

    // Runs the dialog once it is set up and returns the full path chosen, or nothing after a
    // cancel or a failure. The default runs it modally; tests answer it without a dialog waiting.
    using Runner = std::function<std::optional<QString>(QFileDialog&)>;
    void SetRunner(Runner runner) { Run = std::move(runner); }

    // Sets the dialog up for Open or Save and shows it, starting with the path chosen last.
    std::optional<std::string> ShowFor(Mode mode);
    // Sets the dialog up to open an image that is there and shows it.
    std::optional<QString> ShowForPicture();

    // True when the last path was chosen under "All files": the player named the file exactly.
    bool ChoseUnderAllFiles() const { return selectedNameFilter() == AllFilesFilter(); }

    // The folder each showing starts in: that of the path chosen last, or, until one is chosen,
    // the folder set here (a folder remembered from an earlier run). Empty: the current folder.
    QString StartingFolder() const { return Folder; }
    void SetStartingFolder(const QString& folder) { Folder = folder; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::optional<QString> AskForPath();

    Runner Run;
    QString Folder;
    // The name as the dialog returned it, before the rule changed it into GamePath.
    QString LastChosenName;
};

// Each leaves PathRejected false with GamePath ready, or true after a cancel or a failure.
void AskOpenPath(Game& g, GameFileDialog& dialog);
void AskSavePath(Game& g, GameFileDialog& dialog);
