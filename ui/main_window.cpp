// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "pattern_file.h"
#include "twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tilvane"));
    // Resizable and maximisable: the layout scales to whatever room the window is given.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Every size the icon theme gets, so that the icon is sharp on a scaled screen too.
    QIcon icon;
    for (const QFileInfo& size : QDir(QStringLiteral(":/tilvane/icons")).entryInfoList())
        icon.addFile(size.filePath());
    setWindowIcon(icon);

    RunMessageBox = [](QMessageBox& box) { return QMessageBox::StandardButton(box.exec()); };

    CreateControls();
    CreateMenus();
    CreateDirectionKeys();
    ConnectHandlers();
    BoardArea->installEventFilter(this);

    move(TwipsToPixels(1950, logicalDpiX()), TwipsToPixels(1710, logicalDpiY()));
    ApplyWindowSize();
    SetShortestCacheFolder(UserCacheFolder());
    ShowStartState();
}

MainWindow::~MainWindow() = default;

// Every control and menu item reaches its handler here, and only here.
void MainWindow::ConnectHandlers()
{
    connect(&SplashTimer, &QTimer::timeout, this, &MainWindow::OnSplashTick);
    connect(&AutoPlayTimer, &QTimer::timeout, this, &MainWindow::OnAutoPlayTick);
    connect(&Slide, &TileSlide::Drawn, this, &MainWindow::ShowPendingMoveCount);

    connect(OpenItem, &QAction::triggered, this, &MainWindow::OpenGame);
    connect(SaveItem, &QAction::triggered, this, &MainWindow::SaveGame);
    connect(AboutItem, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(ExitItem, &QAction::triggered, this, &MainWindow::Exit);
    connect(UndoItem, &QAction::triggered, this, &MainWindow::OnUndoTriggered);
    connect(RedoItem, &QAction::triggered, this, &MainWindow::OnRedoTriggered);
    connect(HintItem, &QAction::triggered, this, &MainWindow::OnHintTriggered);
    connect(ShortestItem, &QAction::toggled, this, &MainWindow::OnShortestToggled);
    connect(CustomSizeItem, &QAction::triggered, this, &MainWindow::ShowCustomSize);
    std::int16_t n = 3;
    for (QAction* item : SizeItems) {
        connect(item, &QAction::triggered, this, [this, n] { DealSquare(n); });
        ++n;
    }
    for (const SpeedItem& speed : SpeedItems)
        connect(speed.Item, &QAction::triggered, this, [this, &speed] { ChooseSpeed(speed); });

    for (int tile = 0; tile < int(TileButtons.size()); ++tile)
        connect(TileButtons[tile], &QPushButton::clicked, this, [this, tile] { OnTileClicked(tile); });
    connect(LeftButton, &QPushButton::clicked, this, &MainWindow::OnLeftClicked);
    connect(RightButton, &QPushButton::clicked, this, &MainWindow::OnRightClicked);
    connect(UpButton, &QPushButton::clicked, this, &MainWindow::OnUpClicked);
    connect(DownButton, &QPushButton::clicked, this, &MainWindow::OnDownClicked);
    connect(AutoButton, &QPushButton::clicked, this, &MainWindow::ToggleAutoPlay);
    connect(LeftKey, &QAction::triggered, this, [this] { PressDirectionButton(LeftButton); });
    connect(RightKey, &QAction::triggered, this, [this] { PressDirectionButton(RightButton); });
    connect(UpKey, &QAction::triggered, this, [this] { PressDirectionButton(UpButton); });
    connect(DownKey, &QAction::triggered, this, [this] { PressDirectionButton(DownButton); });

    // A session that ends may yet be cancelled, so it writes without counting as the exit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &MainWindow::RememberForNextStart);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &MainWindow::RememberAtExit);
}

// The Custom and About windows belong to this one: the program ends with it, and they with it.
void MainWindow::closeEvent(QCloseEvent* event)
{
    RememberAtExit();
    SplashTimer.stop();
    AutoPlayTimer.stop();
    Slide.Finish();
    // The solver's thread stops its work at once; it ends with the window.
    DropPlan();
    if (Worker)
        Worker->Drop(ShortestWorker::Purpose::Par);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    QMainWindow::closeEvent(event);
}
