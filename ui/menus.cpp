// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: File, Move, Type and Speed, with their access keys, shortcuts and the speed check.
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <utility>

namespace {

// The desktop's own redo keys, and both of the two that players know from elsewhere whatever the
// desktop's scheme: Ctrl+Shift+Z first, so that the menu shows it, and Ctrl+Y.
QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence shiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    keys.removeAll(shiftZ);
    keys.prepend(shiftZ);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    return keys;
}

} // namespace

void MainWindow::CreateMenus()
{
    FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    OpenItem = FileMenu->addAction(QStringLiteral("&Open"));
    SaveItem = FileMenu->addAction(QStringLiteral("&Save"));
    SaveItem->setEnabled(false);
    AboutItem = FileMenu->addAction(QStringLiteral("&About"));
    ExitItem = FileMenu->addAction(QStringLiteral("e&Xit"));
    ExitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // From the Custom window and the About box too: the program is left from wherever the player is.
    ExitItem->setShortcutContext(Qt::ApplicationShortcut);

    CreateMoveMenu();

    TypeMenu = menuBar()->addMenu(QStringLiteral("&Type"));
    CustomSizeItem = TypeMenu->addAction(QStringLiteral("Custom"));
    for (std::size_t i = 0; i < SizeItems.size(); ++i) {
        const int n = int(i) + 3;
        SizeItems[i] = TypeMenu->addAction(QStringLiteral("%1 X %1").arg(n));
    }

    // "X 4" is 18, not 16: every speed divides the 360-twip cell, so a slide ends on the cell.
    constexpr std::array<std::pair<const char*, std::int16_t>, 4> Speeds{{{"X 0.5", 1}, {"X 1", 2}, {"X 2", 4}, {"X 4", 18}}};
    SpeedMenu = menuBar()->addMenu(QStringLiteral("&Speed"));
    SpeedGroup = new QActionGroup(this);
    SpeedGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (std::size_t i = 0; i < Speeds.size(); ++i) {
        SpeedItems[i] = {SpeedMenu->addAction(QString::fromLatin1(Speeds[i].first)), Speeds[i].second};
        SpeedItems[i].Item->setCheckable(true);
        SpeedGroup->addAction(SpeedItems[i].Item);
    }
    SpeedItems[2].Item->setChecked(true);
}

// Undo, Redo and Hint start dead: there is no board until one is dealt or opened.
void MainWindow::CreateMoveMenu()
{
    MoveMenu = menuBar()->addMenu(QStringLiteral("&Move"));
    UndoItem = MoveMenu->addAction(QStringLiteral("&Undo"));
    UndoItem->setShortcuts(QKeySequence::Undo);
    RedoItem = MoveMenu->addAction(QStringLiteral("Re&do"));
    RedoItem->setShortcuts(RedoKeys());
    HintItem = MoveMenu->addAction(QStringLiteral("&Hint"));
    HintItem->setShortcut(QKeySequence(Qt::Key_H));
    for (QAction* item : {UndoItem, RedoItem, HintItem})
        item->setEnabled(false);
    MoveMenu->addSeparator();
    // A setting, like the speed: off, AUTO and Hint make the classic solver's moves.
    ShortestItem = MoveMenu->addAction(QStringLiteral("Shortest Solutions"));
    ShortestItem->setCheckable(true);
}
