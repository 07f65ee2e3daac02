// A main window for tests: slides unpaced, message boxes answered by the test and recorded, and
// deals repeatable.
#pragma once

#include "form1.h"

#include "board.h"
#include "board_text.h"
#include "deal.h"
#include "solver_state.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <vector>

// One message box as the runner saw it, with the state of the window while it was up.
struct ShownBox {
    QString Text;
    QString Title;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton DefaultButton;
    // The box's parent widget.
    QWidget* Owner;
    bool Modal;
    // What the window looked like while the box was up.
    QString DisabledItems;
    // One word for the four direction buttons, as MoveButtonsState gives it.
    QString MoveButtons;
    // The state of COMMAND2 in ButtonState's form.
    QString AutoButton;
};

// "hidden" for a hidden button, otherwise "enabled" or "disabled" followed by the button's text.
inline QString ButtonState(const QPushButton* button)
{
    if (button->isHidden())
        return QStringLiteral("hidden");
    return QStringLiteral("%1 %2").arg(button->isEnabled() ? "enabled" : "disabled", button->text());
}

// The four direction buttons, which always share one state in the tables.
inline QString MoveButtonsState(const Form1& form)
{
    // Only the first word is compared, so buttons with different texts but one state agree; a
    // hidden one gives "hidden".
    const QString first = ButtonState(form.Command3).section(' ', 0, 0);
    for (const QPushButton* button : {form.Command4, form.Command5, form.Command6})
        if (ButtonState(button).section(' ', 0, 0) != first)
            return QStringLiteral("mixed");
    return first;
}

// Label1, Label2 and Text2, which always share one state in the tables.
inline QString LabelsState(const Form1& form)
{
    // "mixed" as soon as either of the other two differs from Label1.
    const bool label1 = form.Label1->isHidden();
    if (label1 != form.Label2->isHidden() || label1 != form.Text2->isHidden())
        return QStringLiteral("mixed");
    return label1 ? QStringLiteral("hidden") : QStringLiteral("shown");
}

// Names in a fixed order, so the result can be compared as a string; empty when every item is
// enabled.
inline QString DisabledItems(const Form1& form)
{
    QStringList names;
    const auto note = [&](const QAction* item, const char* name) {
        if (!item->isEnabled())
            names << QString::fromLatin1(name);
    };
    note(form.ai_open, "ai_open");
    note(form.ai_save, "ai_save");
    note(form.ai_about, "ai_about");
    note(form.ai_exit, "ai_exit");
    note(form.ai_manual, "ai_manual");
    note(form.ai_3x3, "ai_3x3");
    note(form.ai_4x4, "ai_4x4");
    note(form.ai_5x5, "ai_5x5");
    note(form.ai_6x6, "ai_6x6");
    note(form.ai_7x7, "ai_7x7");
    note(form.ai_8x8, "ai_8x8");
    note(form.ai_9x9, "ai_9x9");
    note(form.ai_10x10, "ai_10x10");
    note(form.ai_1, "ai_1");
    note(form.ai_2, "ai_2");
    note(form.ai_3, "ai_3");
    note(form.ai_4, "ai_4");
    return names.join(' ');
}

// Empty when no speed item is checked, several names when more than one is.
inline QString CheckedSpeeds(const Form1& form)
{
    QStringList names;
    if (form.ai_1->isChecked())
        names << "ai_1";
    if (form.ai_2->isChecked())
        names << "ai_2";
    if (form.ai_3->isChecked())
        names << "ai_3";
    if (form.ai_4->isChecked())
        names << "ai_4";
    return names.join(' ');
}

// Counts the tile buttons in Command1 that are not hidden.
inline int VisibleTiles(const Form1& form)
{
    int count = 0;
    for (const QPushButton* button : form.Command1)
        count += button->isHidden() ? 0 : 1;
    return count;
}

// The constructor fixes step timing, the message box runner and the clock before showing the form,
// so a test starts from a shown window.
class FormHarness {
public:
    FormHarness()
    {
        // A hold of zero makes each slide step at once, so tests need not wait.
        form.SetStepHold(std::chrono::microseconds(0));
        // Each box is recorded with the window's state at the moment it is shown, and answered
        // with Answer, which a test sets before the action that raises the box.
        form.SetMessageBoxRunner([this](QMessageBox& box) {
            boxes.push_back({box.text(), box.windowTitle(), box.icon(), box.standardButtons(),
                box.standardButton(box.defaultButton()), box.parentWidget(), box.isModal(),
                DisabledItems(form), MoveButtonsState(form), ButtonState(form.COMMAND2)});
            return Answer;
        });
        // A constant clock, so the random deals come out the same in every run.
        form.Record().Random.ReadClock = [] { return std::uint64_t(20261213); };
        form.show();
    }

    Game& g() { return form.Record(); }

    // A board as a loaded game would bring it: laid out, then shown.
    void Show(int cols, int rows, const char* text, std::int16_t moveCount = 0)
    {
        g().NumCols = std::int16_t(cols);
        g().NumRows = std::int16_t(rows);
        SetupLayout(g());
        SetBoard(g(), cols, rows, text);
        g().MoveCount = moveCount;
        form.ShowBoard();
    }

    // Ticks until the board is solved or the tick budget runs out.
    int TickUntilSolved(int budget)
    {
        int ticks = 0;
        while (!g().Solved && ticks < budget) {
            form.Timer2_Timer();
            ++ticks;
        }
        return ticks;
    }

    // Declared before boxes, and the constructor body, which installs the runner that fills boxes,
    // runs only after both members are built.
    Form1 form;
    std::vector<ShownBox> boxes;
    // The button every recorded box is answered with until a test changes it.
    QMessageBox::StandardButton Answer = QMessageBox::Ok;
};
