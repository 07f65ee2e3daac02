// SPDX-License-Identifier: GPL-3.0-or-later
// GameActions, every menu item and key of the main window in one place: the File, Edit, Move,
// Type, Speed, View and Help menus with their access keys and shortcuts, and the arrow keys.
#pragma once

#include "core/history.h"
#include "ui/looks/tile_colours.h"
#include "ui/play/move_controls.h"
#include "ui/play/play_state.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// A Speed menu item and the slide step, in twips, that it sets.
struct SpeedItem {
    QAction* Item = nullptr;
    std::int16_t Speed = 0;
};

// What the items that do one thing when chosen ask for.
enum class MenuCommand {
    New,
    DealFromCode,
    Restart,
    Open,
    Save,
    About,
    Exit,
    CopyDealCode,
    CopyGame,
    PasteGame,
    Statistics,
    ReplayGame,
    Undo,
    Redo,
    Hint,
    CustomSize,
    ChoosePicture,
    Help
};

class GameActions : public QObject {
    Q_OBJECT

public:
    // Builds the menus in the window's menu bar and gives the window the arrow keys.
    explicit GameActions(QMainWindow& window);

    void Enable(const ActionsEnabled& enabled);

    // Checks the Speed item of the slide step; returns false when no item has it.
    bool CheckSpeed(std::int16_t slideStep);
    // Checks the Type item of the board in play: its size, Custom for a size the menu does not
    // list, or none before the first board.
    void CheckSize(int cols, int rows);

    // Runs `run` whenever an item of the command is chosen, as long as `context` lives.
    void WhenChosen(MenuCommand command, QObject* context, std::function<void()> run);

    // The settings' items, checked as the settings were read.
    void CheckShortSolutions(bool on);
    void CheckLook(bool modern);
    void CheckControls(const MoveControls& controls);
    // Move > Controls as checked: the window's one copy, which the input and the records read.
    const MoveControls& Controls() const { return ChosenControls; }
    void CheckSound(bool on);
    void CheckColouring(TileColouring colouring);
    void CheckPictureTiles(bool picture);
    // Checks the built-in picture of this key, or none for a picture from a file.
    void CheckPicture(const QString& picture);
    void CheckShowNumbers(bool on);
    // The Exit item, whose keys the message boxes take too: a box blocks every other window.
    QAction* ExitItemForBoxes() const { return ExitItem; }

signals:
    // The settings' items, toggled by the player.
    void ShortSolutionsToggled(bool on);
    void LookToggled(bool modern);
    // Any item of Move > Controls: the three as they stand.
    void ControlsChosen(const MoveControls& controls);
    void SoundToggled(bool on);
    void ColouringChosen(TileColouring colouring);
    // Numbers or Picture chosen under View > Tiles, a built-in picture, and Show Numbers.
    void PictureTilesChosen(bool picture);
    void BuiltInPictureChosen(const QString& key);
    void ShowNumbersToggled(bool on);
    // An arrow key: the tile on that side of the blank slides the key's way.
    void DirectionKeyPressed(SlideWay way);
    // A board size from the Type menu, and a Speed item, chosen.
    void SizeChosen(int n);
    void SpeedChosen(std::int16_t slideStep);

private:
    friend struct WidgetProbe;

    void CreateFileMenu(QMainWindow& window);
    void CreateEditMenu(QMainWindow& window);
    void CreateMoveMenu(QMainWindow& window);
    void CreateControlsMenu();
    void CreateTypeMenu(QMainWindow& window);
    void CreateSpeedMenu(QMainWindow& window);
    void CreateViewMenu(QMainWindow& window);
    void CreateColoursMenu();
    void CreateTilesMenu();
    void CreateHelpMenu(QMainWindow& window);
    void CreateDirectionKeys(QMainWindow& window);

    // The board in play, which the Type menu's check follows whatever item was chosen last.
    int ColsInPlay = 0;
    int RowsInPlay = 0;
    // The items that do one thing, with the command each stands for.
    std::vector<std::pair<MenuCommand, QAction*>> CommandItems;

    QMenu* FileMenu = nullptr;
    QAction* NewItem = nullptr;
    QAction* DealFromCodeItem = nullptr;
    QAction* RestartItem = nullptr;
    QAction* OpenItem = nullptr;
    QAction* SaveItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* ExitItem = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* CopyDealCodeItem = nullptr;
    QAction* CopyGameItem = nullptr;
    QAction* PasteGameItem = nullptr;
    QAction* StatisticsItem = nullptr;
    QAction* ReplayGameItem = nullptr;
    QMenu* MoveMenu = nullptr;
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QAction* HintItem = nullptr;
    QAction* ShortSolutionsItem = nullptr;
    QMenu* ControlsMenu = nullptr;
    QAction* WholeLinesItem = nullptr;
    QAction* HoverMovesItem = nullptr;
    QAction* ArrowsMoveBlankItem = nullptr;
    MoveControls ChosenControls;
    QMenu* TypeMenu = nullptr;
    QAction* CustomSizeItem = nullptr;
    std::array<QAction*, 8> SizeItems{}; // 3 × 3 to 10 × 10
    QActionGroup* SizeGroup = nullptr;
    QMenu* SpeedMenu = nullptr;
    std::array<SpeedItem, 4> SpeedItems{};
    QActionGroup* SpeedGroup = nullptr;
    QMenu* ViewMenu = nullptr;
    QAction* ClassicLookItem = nullptr;
    QAction* ModernLookItem = nullptr;
    QAction* SoundItem = nullptr;
    QMenu* ColoursMenu = nullptr;
    std::array<std::pair<TileColouring, QAction*>, 3> ColouringItems{};
    QMenu* TilesMenu = nullptr;
    QAction* NumbersItem = nullptr;
    QAction* PictureItem = nullptr;
    // The pictures built into the game, each with its key.
    std::vector<std::pair<QString, QAction*>> BuiltInPictureItems;
    QActionGroup* BuiltInPictureGroup = nullptr;
    QAction* ChoosePictureItem = nullptr;
    QAction* ShowNumbersItem = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpItem = nullptr;
    QAction* HelpAboutItem = nullptr;
};
