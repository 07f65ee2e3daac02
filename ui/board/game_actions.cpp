// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/game_actions.h"

#include "ui/art/built_in_pictures.h"
#include "ui/board/slide_speeds.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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

GameActions::GameActions(QMainWindow& window) : QObject(&window)
{
    CreateFileMenu(window);
    CreateEditMenu(window);
    CreateMoveMenu(window);
    CreateTypeMenu(window);
    CreateSpeedMenu(window);
    CreateViewMenu(window);
    CreateHelpMenu(window);
    CreateDirectionKeys(window);
    CommandItems = {{MenuCommand::New, NewItem}, {MenuCommand::DealFromCode, DealFromCodeItem},
        {MenuCommand::CopyDealCode, CopyDealCodeItem}, {MenuCommand::CopyGame, CopyGameItem},
        {MenuCommand::PasteGame, PasteGameItem}, {MenuCommand::Statistics, StatisticsItem},
        {MenuCommand::ReplayGame, ReplayGameItem}, {MenuCommand::Restart, RestartItem}, {MenuCommand::Open, OpenItem},
        {MenuCommand::Save, SaveItem}, {MenuCommand::About, AboutItem}, {MenuCommand::Exit, ExitItem},
        {MenuCommand::Undo, UndoItem}, {MenuCommand::Redo, RedoItem}, {MenuCommand::Hint, HintItem},
        {MenuCommand::CustomSize, CustomSizeItem}, {MenuCommand::ChoosePicture, ChoosePictureItem},
        {MenuCommand::Help, HelpItem}, {MenuCommand::About, HelpAboutItem}};
    connect(ShortSolutionsItem, &QAction::toggled, this, &GameActions::ShortSolutionsToggled);
    connect(ModernLookItem, &QAction::toggled, this, &GameActions::LookToggled);
    connect(SoundItem, &QAction::toggled, this, &GameActions::SoundToggled);
}

void GameActions::WhenChosen(MenuCommand command, QObject* context, std::function<void()> run)
{
    for (const auto& [itemCommand, item] : CommandItems)
        if (itemCommand == command)
            connect(item, &QAction::triggered, context, [run] { run(); });
}

void GameActions::CheckShortSolutions(bool on)
{
    ShortSolutionsItem->setChecked(on);
}

// Classic is the other item of the look's group.
void GameActions::CheckLook(bool modern)
{
    (modern ? ModernLookItem : ClassicLookItem)->setChecked(true);
}

void GameActions::CheckControls(const MoveControls& controls)
{
    WholeLinesItem->setChecked(controls.WholeLines);
    HoverMovesItem->setChecked(controls.HoverMoves);
    ArrowsMoveBlankItem->setChecked(controls.ArrowsMoveBlank);
}

void GameActions::CheckSound(bool on)
{
    SoundItem->setChecked(on);
}

void GameActions::CreateFileMenu(QMainWindow& window)
{
    FileMenu = window.menuBar()->addMenu(tr("&File"));
    NewItem = FileMenu->addAction(tr("&New"));
    NewItem->setShortcuts(QKeySequence::New);
    //: File menu: asks for a deal code, such as 4x4-K7Q2M9AB, and deals its board.
    DealFromCodeItem = FileMenu->addAction(tr("Deal from &Code\u2026"));
    RestartItem = FileMenu->addAction(tr("&Restart"));
    RestartItem->setEnabled(false);
    FileMenu->addSeparator();
    OpenItem = FileMenu->addAction(tr("&Open"));
    SaveItem = FileMenu->addAction(tr("&Save"));
    SaveItem->setEnabled(false);
    // Open at any time, even as auto-play runs: the window only reads what the games have left.
    StatisticsItem = FileMenu->addAction(tr("S&tatistics"));
    StatisticsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Open at any time as well: it reads a saved game into a window of its own.
    ReplayGameItem = FileMenu->addAction(tr("Re&play Game\u2026"));
    AboutItem = FileMenu->addAction(tr("&About"));
    //: The access key X matches the Ctrl+X shortcut; keep it if the word allows.
    ExitItem = FileMenu->addAction(tr("e&Xit"));
    // Ctrl+X as it always was, and the desktop's own Quit key.
    ExitItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(QKeySequence::Quit)});
    // From the Custom window and the About box too: the program is left from wherever the player is.
    ExitItem->setShortcutContext(Qt::ApplicationShortcut);
}

// Copy Deal Code and Copy Game start dead: there is no board to copy. Copy Deal Code's Ctrl+C
// belongs to the whole window, so a focused text field, which asks for Copy first
// (ShortcutOverride), keeps its own; Ctrl+V stays the fields' alone, and the game's line takes
// Shift with C and V, which no field or other item uses.
void GameActions::CreateEditMenu(QMainWindow& window)
{
    EditMenu = window.menuBar()->addMenu(tr("&Edit"));
    CopyDealCodeItem = EditMenu->addAction(tr("&Copy Deal Code"));
    CopyDealCodeItem->setShortcuts(QKeySequence::Copy);
    //: Edit menu: puts the game in play on the clipboard as one line of text.
    CopyGameItem = EditMenu->addAction(tr("Copy &Game"));
    CopyGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    //: Edit menu: opens the game written as one line of text on the clipboard.
    PasteGameItem = EditMenu->addAction(tr("&Paste Game"));
    PasteGameItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    for (QAction* item : {CopyDealCodeItem, CopyGameItem})
        item->setEnabled(false);
}

// Undo, Redo and Hint start dead: there is no board until one is dealt or opened.
void GameActions::CreateMoveMenu(QMainWindow& window)
{
    MoveMenu = window.menuBar()->addMenu(tr("&Move"));
    UndoItem = MoveMenu->addAction(tr("&Undo"));
    UndoItem->setShortcuts(QKeySequence::Undo);
    RedoItem = MoveMenu->addAction(tr("Re&do"));
    RedoItem->setShortcuts(RedoKeys());
    HintItem = MoveMenu->addAction(tr("&Hint"));
    HintItem->setShortcut(QKeySequence(Qt::Key_H));
    for (QAction* item : {UndoItem, RedoItem, HintItem})
        item->setEnabled(false);
    MoveMenu->addSeparator();
    // A setting, like the speed: off, AUTO and Hint make the classic solver's moves. On, they follow
    // the fewest moves on a board of at most 16 cells and a short plan beyond.
    ShortSolutionsItem = MoveMenu->addAction(tr("Short Solutions"));
    ShortSolutionsItem->setCheckable(true);
    CreateControlsMenu();
}

// Settings too, each off at first, that change how the player's hand moves tiles; live in every
// state, since none of them moves a tile by itself.
void GameActions::CreateControlsMenu()
{
    //: Move menu: a submenu of how clicks, the pointer and the arrow keys move tiles.
    ControlsMenu = MoveMenu->addMenu(tr("Controls"));
    //: Controls: a click slides every tile between the empty cell and the tile clicked.
    WholeLinesItem = ControlsMenu->addAction(tr("Slide Whole Lines"));
    //: Controls: the pointer entering a tile moves it, as a click would.
    HoverMovesItem = ControlsMenu->addAction(tr("Move Tiles by Hovering"));
    //: Controls: an arrow key names the way the empty cell moves, not the way the tile slides.
    ArrowsMoveBlankItem = ControlsMenu->addAction(tr("Arrow Keys Move the Blank"));
    for (QAction* item : {WholeLinesItem, HoverMovesItem, ArrowsMoveBlankItem}) {
        item->setCheckable(true);
        connect(item, &QAction::toggled, this, [this] {
            ChosenControls = {WholeLinesItem->isChecked(), HoverMovesItem->isChecked(),
                ArrowsMoveBlankItem->isChecked()};
            emit ControlsChosen(ChosenControls);
        });
    }
}

// The check marks the board in play, not the item chosen last: an item starts a deal or opens the
// Custom window, and only a board laid out moves the check.
void GameActions::CreateTypeMenu(QMainWindow& window)
{
    TypeMenu = window.menuBar()->addMenu(tr("&Type"));
    SizeGroup = new QActionGroup(this);
    SizeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    CustomSizeItem = TypeMenu->addAction(tr("Custom"));
    SizeGroup->addAction(CustomSizeItem);
    for (std::size_t i = 0; i < SizeItems.size(); ++i) {
        const int n = int(i) + 3;
        // The access key is the size's last digit: 3 to 9, and 0 for 10 × 10.
        const QString size = n < 10 ? QStringLiteral("&%1").arg(n) : QStringLiteral("1&0");
        //: A board size in the Type menu: columns × rows.
        SizeItems[i] = TypeMenu->addAction(tr("%1 \u00D7 %2").arg(size).arg(n));
        SizeGroup->addAction(SizeItems[i]);
        connect(SizeItems[i], &QAction::triggered, this, [this, n] { emit SizeChosen(n); });
    }
    for (QAction* item : SizeGroup->actions())
        item->setCheckable(true);
    connect(SizeGroup, &QActionGroup::triggered, this, [this] { CheckSize(ColsInPlay, RowsInPlay); });
}

void GameActions::CheckSize(int cols, int rows)
{
    ColsInPlay = cols;
    RowsInPlay = rows;
    for (QAction* item : SizeGroup->actions())
        item->setChecked(false);
    if (cols == 0)
        return;
    const bool listed = cols == rows && cols >= 3 && cols - 3 < int(SizeItems.size());
    (listed ? SizeItems[std::size_t(cols - 3)] : CustomSizeItem)->setChecked(true);
}

// Choosing an item checks it alone; the group keeps one checked.
void GameActions::CreateSpeedMenu(QMainWindow& window)
{
    SpeedMenu = window.menuBar()->addMenu(tr("&Speed"));
    SpeedGroup = new QActionGroup(this);
    SpeedGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (std::size_t i = 0; i < SlideSpeeds.size(); ++i) {
        const std::int16_t step = SlideSpeeds[i].Step;
        SpeedItems[i] = {SpeedMenu->addAction(tr(SlideSpeeds[i].MenuText)), step};
        SpeedItems[i].Item->setCheckable(true);
        SpeedItems[i].Item->setChecked(step == DefaultSlideStep);
        SpeedGroup->addAction(SpeedItems[i].Item);
        connect(SpeedItems[i].Item, &QAction::triggered, this, [this, step] { emit SpeedChosen(step); });
    }
}

// The look of the board: Classic, the window as it always was, and Modern; and the sounds, on
// until the player turns them off. Sound stays live in every state, auto-play's too: it changes
// nothing in the game.
void GameActions::CreateViewMenu(QMainWindow& window)
{
    ViewMenu = window.menuBar()->addMenu(tr("&View"));
    auto* looks = new QActionGroup(this);
    //: A look of the board: the window as it always was.
    ClassicLookItem = ViewMenu->addAction(tr("&Classic"));
    //: A look of the board: rounded tiles after the desktop's light or dark colours.
    ModernLookItem = ViewMenu->addAction(tr("&Modern"));
    for (QAction* item : {ClassicLookItem, ModernLookItem}) {
        item->setCheckable(true);
        looks->addAction(item);
    }
    ClassicLookItem->setChecked(true);
    ViewMenu->addSeparator();
    CreateColoursMenu();
    CreateTilesMenu();
    //: View menu: the sounds of the tiles sliding and of a solved board, on or off.
    SoundItem = ViewMenu->addAction(tr("Sound"));
    SoundItem->setCheckable(true);
    SoundItem->setChecked(true);
}

// How the tiles are coloured, over either look; one at a time.
void GameActions::CreateColoursMenu()
{
    //: View menu: how the tiles are coloured.
    ColoursMenu = ViewMenu->addMenu(tr("Colours"));
    auto* colourings = new QActionGroup(this);
    //: View > Colours: every tile alike, as always.
    ColouringItems[0] = {TileColouring::Plain, ColoursMenu->addAction(tr("Plain"))};
    //: View > Colours: the tiles of each row in a colour of their own.
    ColouringItems[1] = {TileColouring::ByRow, ColoursMenu->addAction(tr("By Row"))};
    //: View > Colours: the tiles in the groups the computer solves them in: the rows from the top,
    //: then the last two rows column by column, then the last 2 x 2.
    ColouringItems[2] = {TileColouring::Fringe, ColoursMenu->addAction(tr("Fringe"))};
    for (const auto& [colouring, item] : ColouringItems) {
        item->setCheckable(true);
        colourings->addAction(item);
        connect(item, &QAction::triggered, this, [this, colouring = colouring] { emit ColouringChosen(colouring); });
    }
    CheckColouring(TileColouring::Plain);
}

// What the tiles show: numbers, or a picture, one built in or the player's own, with or without
// small numbers.
void GameActions::CreateTilesMenu()
{
    //: View menu: what the tiles show, numbers or a picture.
    TilesMenu = ViewMenu->addMenu(tr("Tiles"));
    auto* faces = new QActionGroup(this);
    //: View > Tiles: the tiles show their numbers.
    NumbersItem = TilesMenu->addAction(tr("Numbers"));
    //: View > Tiles: the tiles show the pieces of a picture.
    PictureItem = TilesMenu->addAction(tr("Picture"));
    for (QAction* item : {NumbersItem, PictureItem}) {
        item->setCheckable(true);
        faces->addAction(item);
    }
    NumbersItem->setChecked(true);
    connect(NumbersItem, &QAction::triggered, this, [this] { emit PictureTilesChosen(false); });
    connect(PictureItem, &QAction::triggered, this, [this] { emit PictureTilesChosen(true); });
    TilesMenu->addSeparator();
    BuiltInPictureGroup = new QActionGroup(this);
    BuiltInPictureGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::array names{//: View > Tiles: a picture built into the game: a harbour at dusk, a lighthouse and a boat.
        tr("Harbour"),
        //: View > Tiles: a picture built into the game: green hills, a house and a tree.
        tr("Hills"),
        //: View > Tiles: a picture built into the game: hot-air balloons at dawn.
        tr("Balloons")};
    for (std::size_t i = 0; i < AllBuiltInPictures.size(); ++i) {
        const QString key = BuiltInKey(AllBuiltInPictures[i]);
        QAction* item = TilesMenu->addAction(names[i]);
        item->setCheckable(true);
        BuiltInPictureGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, key] { emit BuiltInPictureChosen(key); });
        BuiltInPictureItems.emplace_back(key, item);
    }
    //: View > Tiles: opens the file dialog to choose a picture of the player's own.
    ChoosePictureItem = TilesMenu->addAction(tr("Choose Picture\u2026"));
    TilesMenu->addSeparator();
    //: View > Tiles: small numbers in a corner of a picture's tiles.
    ShowNumbersItem = TilesMenu->addAction(tr("Show Numbers"));
    ShowNumbersItem->setCheckable(true);
    ShowNumbersItem->setChecked(true);
    connect(ShowNumbersItem, &QAction::triggered, this, &GameActions::ShowNumbersToggled);
}

void GameActions::CheckPictureTiles(bool picture)
{
    (picture ? PictureItem : NumbersItem)->setChecked(true);
}

void GameActions::CheckPicture(const QString& picture)
{
    for (const auto& [key, item] : BuiltInPictureItems)
        item->setChecked(key == picture);
}

void GameActions::CheckShowNumbers(bool on)
{
    ShowNumbersItem->setChecked(on);
}

void GameActions::CheckColouring(TileColouring colouring)
{
    for (const auto& [itemColouring, item] : ColouringItems)
        if (itemColouring == colouring)
            item->setChecked(true);
}

// At the end of the menu bar, where players look for it. About is under File too, where it
// always was.
void GameActions::CreateHelpMenu(QMainWindow& window)
{
    HelpMenu = window.menuBar()->addMenu(tr("&Help"));
    HelpItem = HelpMenu->addAction(tr("Tilvane &Help"));
    HelpItem->setShortcuts(QKeySequence::HelpContents);
    HelpAboutItem = HelpMenu->addAction(tr("&About Tilvane"));
}

// Shortcuts of the whole window, so a key works wherever the focus is inside it, and ones that
// repeat while the key is held, one press per repeat. The keypad's arrows match them too.
void GameActions::CreateDirectionKeys(QMainWindow& window)
{
    constexpr std::array<std::pair<Qt::Key, SlideWay>, 4> Keys{{{Qt::Key_Left, SlideWay::Left},
        {Qt::Key_Right, SlideWay::Right}, {Qt::Key_Up, SlideWay::Up}, {Qt::Key_Down, SlideWay::Down}}};
    for (const auto& [key, way] : Keys) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(true);
        window.addAction(action);
        connect(action, &QAction::triggered, this, [this, way = way] { emit DirectionKeyPressed(way); });
    }
}

void GameActions::Enable(const ActionsEnabled& enabled)
{
    for (const SpeedItem& speed : SpeedItems)
        speed.Item->setEnabled(enabled.GameItems);
    for (QAction* item : SizeItems)
        item->setEnabled(enabled.GameItems);
    for (QAction* item : {NewItem, DealFromCodeItem, PasteGameItem, OpenItem, AboutItem, HelpAboutItem, CustomSizeItem,
             ShortSolutionsItem})
        item->setEnabled(enabled.GameItems);
    RestartItem->setEnabled(enabled.Restart);
    SaveItem->setEnabled(enabled.Save);
    UndoItem->setEnabled(enabled.Undo);
    RedoItem->setEnabled(enabled.Redo);
    HintItem->setEnabled(enabled.Hint);
    CopyDealCodeItem->setEnabled(enabled.CopyCode);
    CopyGameItem->setEnabled(enabled.CopyGame);
}

bool GameActions::CheckSpeed(std::int16_t slideStep)
{
    for (const SpeedItem& speed : SpeedItems)
        if (speed.Speed == slideStep) {
            speed.Item->setChecked(true);
            return true;
        }
    return false;
}
