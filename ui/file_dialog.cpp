// The file dialog of Open and Save, and the loop that asks it until the name passes the rules.
#include "file_dialog.h"

#include "game.h"
#include "game_path.h"

#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

// The one type the dialog offers: Qt reads the pattern from the parentheses and shows the whole
// text, so the description and the pattern "*.puz" are both this one entry.
const QString FileFilter = QStringLiteral("(*.puz)");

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
    // The game's own rules judge the name: Open must be able to return GAME.TXT or a name typed
    // without its extension, and WriteGame asks its own question before replacing a file.
    setFileMode(AnyFile);
    setOption(DontConfirmOverwrite);
    setNameFilters({FileFilter});
    // Last, since setting the filter may change the extension of the name already in the dialog.
    if (!LastChosen.isEmpty())
        selectFile(LastChosen);

    const std::optional<QString> chosen = Run(*this);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    LastChosen = *chosen;
    return chosen->toStdString();
}

QString GameFileDialog::ChosenFolder() const
{
    return LastChosen.isEmpty() ? QString() : QFileInfo(LastChosen).absolutePath();
}

GameFileDialog& GameFileDialog::Of(QWidget& owner)
{
    if (auto* dialog = owner.findChild<GameFileDialog*>(QStringLiteral("GameFileDialog"), Qt::FindDirectChildrenOnly))
        return *dialog;
    return *new GameFileDialog(&owner);
}

namespace {

// The two commands ask alike; only Open needs the file to be there already.
void AskPath(Game& g, GameFileDialog& dialog, GameFileDialog::Mode mode)
{
    g.PathRejected = true;
    while (g.PathRejected) {
        const std::optional<std::string> chosen = dialog.ShowFor(mode);
        if (!chosen) {
            g.PathRejected = true;
            return;
        }
        g.GamePath = *chosen;
        g.GamePath = ApplyExtensionRule(g.GamePath);
        if (NameLengthAccepted(g.GamePath))
            g.PathRejected = false;
        if (mode == GameFileDialog::Mode::Open) {
            // A folder that cannot be searched is a failure of the test, not a missing file: the
            // dialog would only come back to the same answer.
            std::error_code error;
            const bool exists = std::filesystem::exists(g.GamePath, error);
            if (error) {
                g.PathRejected = true;
                return;
            }
            if (!exists)
                g.PathRejected = true;
        }
    }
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
