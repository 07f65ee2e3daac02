// The menu bar: File, Type and Speed, with their access keys, the e&Xit shortcut and the speed check.
#include "form1.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

void Form1::CreateMenus()
{
    ai_file = menuBar()->addMenu(QStringLiteral("&File"));
    ai_open = ai_file->addAction(QStringLiteral("&Open"));
    ai_save = ai_file->addAction(QStringLiteral("&Save"));
    ai_save->setEnabled(false);
    ai_about = ai_file->addAction(QStringLiteral("&About"));
    ai_exit = ai_file->addAction(QStringLiteral("e&Xit"));
    ai_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    ai_type = menuBar()->addMenu(QStringLiteral("&Type"));
    ai_manual = ai_type->addAction(QStringLiteral("Custom"));
    ai_3x3 = ai_type->addAction(QStringLiteral("3 X 3"));
    ai_4x4 = ai_type->addAction(QStringLiteral("4 X 4"));
    ai_5x5 = ai_type->addAction(QStringLiteral("5 X 5"));
    ai_6x6 = ai_type->addAction(QStringLiteral("6 X 6"));
    ai_7x7 = ai_type->addAction(QStringLiteral("7 X 7"));
    ai_8x8 = ai_type->addAction(QStringLiteral("8 X 8"));
    ai_9x9 = ai_type->addAction(QStringLiteral("9 X 9"));
    ai_10x10 = ai_type->addAction(QStringLiteral("10 X 10"));

    ai_speed = menuBar()->addMenu(QStringLiteral("&Speed"));
    SpeedGroup = new QActionGroup(this);
    SpeedGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    ai_1 = ai_speed->addAction(QStringLiteral("X 0.5"));
    ai_2 = ai_speed->addAction(QStringLiteral("X 1"));
    ai_3 = ai_speed->addAction(QStringLiteral("X 2"));
    ai_4 = ai_speed->addAction(QStringLiteral("X 4"));
    for (QAction* item : {ai_1, ai_2, ai_3, ai_4}) {
        item->setCheckable(true);
        SpeedGroup->addAction(item);
    }
    ai_3->setChecked(true);
}
