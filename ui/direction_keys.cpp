// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys on the board: each one is a click of the direction button it is named after.
#include "main_window.h"

#include <QAction>
#include <QPushButton>

namespace {

// A shortcut of the whole window, so the key works wherever the focus is inside it, and one that
// repeats while the key is held, one press per repeat. The keypad's arrows match it too.
QAction* MakeDirectionKey(MainWindow& window, Qt::Key key)
{
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(true);
    window.addAction(action);
    return action;
}

} // namespace

void MainWindow::CreateDirectionKeys()
{
    LeftKey = MakeDirectionKey(*this, Qt::Key_Left);
    RightKey = MakeDirectionKey(*this, Qt::Key_Right);
    UpKey = MakeDirectionKey(*this, Qt::Key_Up);
    DownKey = MakeDirectionKey(*this, Qt::Key_Down);
}

// The button decides, as it does for a click: a hidden or disabled one takes no key either.
void MainWindow::PressDirectionButton(QPushButton* button)
{
    if (!button->isHidden() && button->isEnabled())
        button->click();
}
