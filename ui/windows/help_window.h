// SPDX-License-Identifier: GPL-3.0-or-later
// HelpWindow, Help > Tilvane Help: how to play, the keys, what Best means and where the game
// keeps its files, in a scrollable window of its own beside the game.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The window goes when it is closed, and with its owner; it never blocks the owner.
    explicit HelpWindow(QWidget* owner);

    // Opens the window beside its owner; one already up comes to the front as it stands.
    void ShowInFront();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct WidgetProbe;

    QTextBrowser* Text = nullptr;
};
