// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for tests: slides unpaced, message boxes answered by the test and recorded, and
// deals repeatable.
#pragma once

#include "tests/ui/widget_probe.h"
#include "ui/app/main_window.h"

#include "ui/board/board_view.h"
#include "ui/board/game_actions.h"
#include "ui/board/play_controls.h"
#include "ui/board/splash_screen.h"
#include "ui/files/game_files.h"
#include "ui/layout/window_sizer.h"
#include "ui/play/game_play.h"
#include "ui/windows/player_messages.h"

#include "core/board.h"
#include "core/deal.h"
#include "core/game_start.h"
#include "solver/solver_state.h"
#include "tests/support/board_text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <functional>
#include <vector>

struct ShownBox {
    QString Text;
    QString Title;
    QString Details; // the line under the text
    int Width;       // as the box would be shown
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton DefaultButton;
    QWidget* Owner;
    bool Modal;
    // What the window looked like while the box was up.
    QString DisabledItems;
    QString MoveButtons;
    QString AutoButton;
};

inline QString ButtonState(const QPushButton* button)
{
    if (button->isHidden())
        return QStringLiteral("hidden");
    return QStringLiteral("%1 %2").arg(button->isEnabled() ? "enabled" : "disabled", button->text());
}

// The four direction buttons, which always share one state in the tables.
inline QString MoveButtonsState(const MainWindow& form)
{
    const QString first = ButtonState(Probe(form).LeftButton).section(' ', 0, 0);
    for (const QPushButton* button : {Probe(form).RightButton, Probe(form).UpButton, Probe(form).DownButton})
        if (ButtonState(button).section(' ', 0, 0) != first)
            return QStringLiteral("mixed");
    return first;
}

// SizeLabel, MovesCaption and MoveCountField, which always share one state in the tables.
inline QString LabelsState(const MainWindow& form)
{
    const bool label1 = Probe(form).SizeLabel->isHidden();
    if (label1 != Probe(form).MovesCaption->isHidden() || label1 != Probe(form).MoveCountField->isHidden())
        return QStringLiteral("mixed");
    return label1 ? QStringLiteral("hidden") : QStringLiteral("shown");
}

inline QString DisabledItems(const MainWindow& form)
{
    QStringList names;
    const auto note = [&](const QAction* item, const QString& name) {
        if (!item->isEnabled())
            names << name;
    };
    note(Probe(form).OpenItem, "OpenItem");
    note(Probe(form).SaveItem, "SaveItem");
    note(Probe(form).AboutItem, "AboutItem");
    note(Probe(form).HelpAboutItem, "HelpAboutItem");
    note(Probe(form).ExitItem, "ExitItem");
    note(Probe(form).CustomSizeItem, "CustomSizeItem");
    for (int n = 3; const QAction* item : Probe(form).SizeItems)
        note(item, QStringLiteral("Size%1x%1").arg(n++));
    for (const SpeedItem& speed : Probe(form).SpeedItems)
        note(speed.Item, QStringLiteral("Speed%1").arg(speed.Speed));
    return names.join(' ');
}

inline QString CheckedSpeeds(const MainWindow& form)
{
    QStringList names;
    for (const SpeedItem& speed : Probe(form).SpeedItems)
        if (speed.Item->isChecked())
            names << QStringLiteral("Speed%1").arg(speed.Speed);
    return names.join(' ');
}

inline int VisibleTiles(const MainWindow& form)
{
    int count = 0;
    for (const QPushButton* button : Probe(form).TileButtons)
        count += button->isHidden() ? 0 : 1;
    return count;
}

class WindowHarness {
public:
    WindowHarness() : WindowHarness([](MainWindow& form) { form.show(); }) {}

    // Brings the window up its own way, as the tests of what it remembers from run to run do.
    explicit WindowHarness(const std::function<void(MainWindow&)>& bringUp)
    {
        form.SetStepHold(std::chrono::microseconds(0));
        form.Messages().SetRunner([this](QMessageBox& box) {
            boxes.push_back({box.text(), box.windowTitle(), box.informativeText(), box.sizeHint().width(), box.icon(),
                box.standardButtons(), box.standardButton(box.defaultButton()), box.parentWidget(), box.isModal(),
                DisabledItems(form), MoveButtonsState(form), ButtonState(Probe(form).AutoButton)});
            return Answer;
        });
        form.Record().Random.Repeat(20261213);
        // The tables the shortest solver's tests build, not the tester's own cache.
        form.SetShortestCacheFolder(TILVANE_TEST_CACHE);
        bringUp(form);
    }

    Game& g() { return form.Record(); }

    // A board as a loaded game would bring it: laid out, then shown.
    void Show(int cols, int rows, const char* text, std::int16_t moveCount = 0)
    {
        g().NumCols = std::int16_t(cols);
        g().NumRows = std::int16_t(rows);
        SetupLayout(g());
        SetBoard(g(), cols, rows, text);
        g().HasDealCode = false;
        g().MoveCount = moveCount;
        MakeBoardTheStart(g());
        form.Play().ShowBoard();
    }

    // Ticks until the board is solved or the tick budget runs out.
    int TickUntilSolved(int budget)
    {
        int ticks = 0;
        while (!g().Solved && ticks < budget) {
            Probe(form).OnAutoPlayTick();
            ++ticks;
        }
        return ticks;
    }

    MainWindow form;
    std::vector<ShownBox> boxes;
    QMessageBox::StandardButton Answer = QMessageBox::Ok;
};
