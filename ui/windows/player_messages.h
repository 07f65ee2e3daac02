// SPDX-License-Identifier: GPL-3.0-or-later
// PlayerMessages, the game's message boxes: modal over the main window, with each style's icon
// and buttons, and the words that tell the player why a saved game could not be read or saved.
#pragma once

#include "ui/play/message_style.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <functional>
#include <string_view>

struct Game;
class TileSlide;

class PlayerMessages {
    Q_DECLARE_TR_FUNCTIONS(PlayerMessages)

public:
    // The boxes stand over `owner`; each waits for `slide` to be drawn to its end first.
    PlayerMessages(QWidget& owner, TileSlide& slide);

    // Runs a message box that Show has built and returns the button pressed. The default runs it
    // modally; tests answer it without a dialog ever waiting for them.
    using Runner = std::function<QMessageBox::StandardButton(QMessageBox&)>;
    void SetRunner(Runner runner) { Run = std::move(runner); }

    // The program's Exit item, whose keys work in a box as well: a box blocks every other window.
    void SetExitItem(QAction* exit) { ExitItem = exit; }

    // Returns when the player closes the box. QuestionYesNo defaults to No. The details, if any,
    // stand in smaller type under the text.
    MessageAnswer Show(const QString& text, const QString& title, MessageStyle style, const QString& details = {});
    // The same in UTF-8, for callers that build their words outside Qt.
    MessageAnswer Show(std::string_view text, std::string_view title, MessageStyle style, const QString& details = {})
    {
        return Show(QString::fromUtf8(text.data(), qsizetype(text.size())),
            QString::fromUtf8(title.data(), qsizetype(title.size())), style, details);
    }
    MessageAnswer Show(const char* text, const char* title, MessageStyle style, const QString& details = {})
    {
        return Show(std::string_view(text), std::string_view(title), style, details);
    }

    // Tell the player why the last ReadGame or WriteGame of GamePath failed.
    void ShowReadFailure(const Game& g);
    void ShowSaveFailure(const Game& g);

private:
    QWidget& Owner;
    TileSlide& Slide;
    Runner Run;
    QAction* ExitItem = nullptr;
};

// Why the last ReadGame of GamePath failed, in the words ShowReadFailure shows.
QString ReadFailureText(const Game& g);
