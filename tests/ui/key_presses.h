// SPDX-License-Identifier: GPL-3.0-or-later
// Real key events for the window tests: keys written as words, sent as the window system sends
// them, to whatever has the focus in the active window.
#pragma once

#include "tests/ui/window_harness.h"

#include <QApplication>
#include <QHash>
#include <QKeySequence>

// "Left", "Right", "Up" and "Down" are the arrow keys and "KpLeft" ... "KpDown" the keypad's;
// "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+X", "H", "Return", "Enter" (the keypad's) and "Escape".
inline QKeyCombination KeyOf(const QString& word)
{
    static const QHash<QString, QKeyCombination> keys{
        {"Left", QKeyCombination(Qt::Key_Left)},
        {"Right", QKeyCombination(Qt::Key_Right)},
        {"Up", QKeyCombination(Qt::Key_Up)},
        {"Down", QKeyCombination(Qt::Key_Down)},
        {"KpLeft", QKeyCombination(Qt::KeypadModifier, Qt::Key_Left)},
        {"KpRight", QKeyCombination(Qt::KeypadModifier, Qt::Key_Right)},
        {"KpUp", QKeyCombination(Qt::KeypadModifier, Qt::Key_Up)},
        {"KpDown", QKeyCombination(Qt::KeypadModifier, Qt::Key_Down)},
        {"Ctrl+Z", QKeyCombination(Qt::ControlModifier, Qt::Key_Z)},
        {"Ctrl+Shift+Z", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)},
        {"Ctrl+Y", QKeyCombination(Qt::ControlModifier, Qt::Key_Y)},
        {"Ctrl+X", QKeyCombination(Qt::ControlModifier, Qt::Key_X)},
        {"H", QKeyCombination(Qt::Key_H)},
        {"Return", QKeyCombination(Qt::Key_Return)},
        {"Enter", QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)},
        {"Escape", QKeyCombination(Qt::Key_Escape)},
    };
    Q_ASSERT(keys.contains(word));
    return keys.value(word);
}

// Makes the window the active one, as a click on its title bar would, so that its keys reach it.
inline bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The widget that a key typed now would reach: the focus widget, or the active window itself.
inline QWidget* KeyReceiver()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// One press and release of the key, where the window system would deliver it.
inline void Type(const QString& word)
{
    const QKeyCombination key = KeyOf(word);
    QTest::keyClick(KeyReceiver(), key.key(), key.keyboardModifiers());
}

// A held key's repeat: one more press marked as auto-repeated, as the window system sends it.
inline void TypeRepeat(const QString& word)
{
    const QKeyCombination key = KeyOf(word);
    QTest::simulateEvent(KeyReceiver(), true, key.key(), key.keyboardModifiers(), QString(), true);
}

// Undo, Redo and Hint, each "on" or "off".
inline QString MoveItemsState(const MainWindow& form)
{
    const auto state = [](const QAction* item) {
        return item->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
    };
    return QStringLiteral("undo %1 redo %2 hint %3")
        .arg(state(Probe(form).UndoItem), state(Probe(form).RedoItem), state(Probe(form).HintItem));
}

// Every tile of the board has its button on its cell.
inline bool TilesOnTheirCells(MainWindow& form)
{
    const Game& g = form.Record();
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (const int tile = g.Board[row][col].TileNumber(); tile >= 0)
                if (form.Board().TileTwips(tile).x() != col * 360.0
                    || form.Board().TileTwips(tile).y() != row * 360.0 + 360.0
                    || Probe(form).TileButtons[tile]->isHidden())
                    return false;
    return true;
}

// Solver progress that a reset clears; a test can tell a reset from no reset by it.
inline void DirtySolver(Game& g)
{
    g.RowStage.Started = true;
    g.TwoRowStage = true;
    g.TwoRow.Started = true;
    g.IgnoreLocks = true;
    g.Locked[1][1] = true;
}

inline bool SolverIsDirty(const Game& g)
{
    return g.RowStage.Started && g.TwoRowStage && g.TwoRow.Started && g.IgnoreLocks && g.Locked[1][1];
}

inline bool SolverIsReset(const Game& g)
{
    return !g.RowStage.Started && !g.TwoRowStage && !g.TwoRow.Started && !g.IgnoreLocks && !g.Locked[1][1];
}
