#include "form1.h"

#include "twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QPushButton>

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tilvane"));
    // Resizable, with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Every size the icon theme gets, so that the icon is sharp on a scaled screen too.
    QIcon icon;
    for (const QFileInfo& size : QDir(QStringLiteral(":/tilvane/icons")).entryInfoList())
        icon.addFile(size.filePath());
    setWindowIcon(icon);

    RunMessageBox = [](QMessageBox& box) { return QMessageBox::StandardButton(box.exec()); };

    CreateControls();
    CreateMenus();
    ConnectHandlers();

    move(TwipsToPixels(1950, logicalDpiX()), TwipsToPixels(1710, logicalDpiY()));
    ApplyWindowSize();
    Form1_Load();
}

Form1::~Form1() = default;

// Every control and menu item reaches its handler here, and only here.
void Form1::ConnectHandlers()
{
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);

    connect(ai_open, &QAction::triggered, this, &Form1::ai_open_Click);
    connect(ai_save, &QAction::triggered, this, &Form1::ai_save_Click);
    connect(ai_about, &QAction::triggered, this, &Form1::ai_about_Click);
    connect(ai_exit, &QAction::triggered, this, &Form1::ai_exit_Click);
    connect(ai_manual, &QAction::triggered, this, &Form1::ai_manual_Click);
    std::int16_t n = 3;
    for (QAction* item : SizeItems()) {
        connect(item, &QAction::triggered, this, [this, n] { ai_size_Click(n); });
        ++n;
    }
    connect(ai_1, &QAction::triggered, this, &Form1::ai_1_Click);
    connect(ai_2, &QAction::triggered, this, &Form1::ai_2_Click);
    connect(ai_3, &QAction::triggered, this, &Form1::ai_3_Click);
    connect(ai_4, &QAction::triggered, this, &Form1::ai_4_Click);

    for (int index = 0; index < int(Command1.size()); ++index)
        connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(COMMAND2, &QPushButton::clicked, this, &Form1::COMMAND2_Click);
}

std::array<QAction*, 8> Form1::SizeItems() const
{
    return {ai_3x3, ai_4x4, ai_5x5, ai_6x6, ai_7x7, ai_8x8, ai_9x9, ai_10x10};
}

// The Custom and About windows belong to this one: the program ends with it, and they with it.
void Form1::closeEvent(QCloseEvent* event)
{
    Timer1.stop();
    Timer2.stop();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    QMainWindow::closeEvent(event);
}
