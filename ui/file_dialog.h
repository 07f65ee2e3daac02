// The one file dialog of Open and Save, and the routines that ask it for GamePath.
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

    explicit GameFileDialog(QWidget* owner);

    // The owner's dialog, made on its first use and kept for the rest of the run.
    static GameFileDialog& Of(QWidget& owner);

    // Runs the dialog once it is set up and returns the full path chosen, or nothing after a
    // cancel or a failure. The default runs it modally; tests answer it without a dialog waiting.
    using Runner = std::function<std::optional<QString>(QFileDialog&)>;
    void SetRunner(Runner runner) { Run = std::move(runner); }

    // Sets the dialog up for Open or Save and shows it, starting with the path chosen last.
    std::optional<std::string> ShowFor(Mode mode);

    // The folder the dialog starts in until a path is chosen, and the folder of the path chosen
    // last (nothing before the first).
    void SetStartFolder(const QString& folder) { setDirectory(folder); }
    QString ChosenFolder() const;

private:
    Runner Run;
    // The path as the dialog returned it, before the rules changed it into GamePath.
    QString LastChosen;
};


// Each leaves PathRejected false with GamePath ready, or true after a cancel or a failure.
void AskOpenPath(Game& g, GameFileDialog& dialog);
void AskSavePath(Game& g, GameFileDialog& dialog);
