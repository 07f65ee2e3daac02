// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow, the main window: the board of tile buttons, the play controls and menus, and the one game record.
#pragma once

#include "view.h"
#include "game.h"
#include "settings.h"
#include "planned_move.h"
#include "shortest_worker.h"
#include "tile_slide.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;

// A Speed menu item and the slide step, in twips, that it sets.
struct SpeedItem {
    QAction* Item = nullptr;
    std::int16_t Speed = 0;
};

class MainWindow : public QMainWindow, public GameView {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The slide being drawn; every move's slide goes through it.
    TileSlide Slide;

    Game& Record() { return g; }

    // How long each slide step lasts on screen. Zero shows every slide at its end at once, which
    // tests use; the player's default makes a slide last about 360 / Speed ms.
    void SetStepHold(std::chrono::microseconds hold) { Slide.SetStepHold(hold); }

    // Runs a message box that ShowMessageBox has built and returns the button pressed. The default
    // runs it modally; tests answer it without a dialog ever waiting for them.
    using MessageBoxRunner = std::function<QMessageBox::StandardButton(QMessageBox&)>;
    void SetMessageBoxRunner(MessageBoxRunner runner) { RunMessageBox = std::move(runner); }

    // Where the player's settings and a game left in play are kept from one run to the next. A
    // window never given them, as in most tests, remembers nothing. Called before the window is shown.
    void RememberIn(QSettings& settings, const QString& keptGamePath);
    // Shows the window as the player left it: maximised, or in its normal frame.
    void ShowAsLeft();

    // The outer size the layout asked for, in twips.
    int WindowWidthTwips() const { return WindowWidth; }
    int WindowHeightTwips() const { return WindowHeight; }

    // The scale the layout is drawn at: the largest at which it fits the window, never below 1.
    // It follows from the size the player gives the window, and a new board keeps it.
    // SetScaleFactor sizes a window that is neither maximised nor full-screen to draw at it.
    double ScaleFactor() const { return Scale; }
    void SetScaleFactor(double factor);
    // Sizes the window's outer frame as it was left in an earlier run; the next board, as a rule
    // the game carried on from that run, takes the scale that fits it there.
    void RestoreWindowSize(QSize frameSize);
    // The room the layout takes below the menu bar at scale 1, in pixels: the window's least.
    QSize LayoutSize() const;

    // Where the tables of the shortest solver are cached; empty keeps them in memory only. Set
    // before the first board of at most 16 cells is shown.
    void SetShortestCacheFolder(std::filesystem::path folder) { ShortestCacheFolder = std::move(folder); }

    // GameView.
    double GetTileButtonLeft(int tile) override;
    void SetTileButtonLeft(int tile, double left) override;
    double GetTileButtonTop(int tile) override;
    void SetTileButtonTop(int tile, double top) override;
    void ShowMoveCount(std::int16_t count) override;
    void ShowWorkingNotice() override;
    void HideWorkingNotice() override;
    void HideSizeLabel() override;
    void HidePlayControls() override;
    void ShowFinished() override;
    MessageAnswer ShowMessageBox(std::string_view text, std::string_view title, MessageStyle style) override;
    void HideTileButtons() override;
    void ResetAutoButton() override;
    void SetWindowSize(int width, int height) override;

    // Layout and control groups.
    void PlaceControls();
    void ShowBoard();
    void ShowPlayControls();
    void EnableMoveButtons();
    void EnableMenus();
    void CaptionTiles();
    void DisableMoveButtons();
    void DisableMenusForAuto();
    void UncheckSpeeds();

    // Manual moves: the tile beside the blank slides into it, unless the blank is at that edge.
    void SlideTileLeft();
    void SlideTileRight();
    void SlideTileUp();
    void SlideTileDown();

    // Event handlers, named after what they do.
    void ShowStartState();
    void OnSplashTick();
    void OnAutoPlayTick();
    void DealSquare(std::int16_t n);
    void ChooseSpeed(const SpeedItem& item);
    void Exit();
    void OpenGame();
    void SaveGame();
    void ShowAbout();
    void ShowCustomSize();
    void OnTileClicked(int tile);
    void OnLeftClicked();
    void OnRightClicked();
    void OnUpClicked();
    void OnDownClicked();
    void ToggleAutoPlay();
    void RestoreKeptGame();
    void RememberForNextStart();
    void RememberAtExit();

    // The keyboard: an arrow key presses its direction button; the Move menu's items.
    void PressDirectionButton(QPushButton* button);
    void OnUndoTriggered();
    void OnRedoTriggered();
    void OnHintTriggered();
    // Undo, Redo and Hint live while the direction buttons do, Undo and Redo when they have a move.
    void UpdateMoveItems();

    // Shortest solutions: the par of every board of at most 16 cells, and when the player asks,
    // a shortest plan for AUTO and Hint to follow.
    void OnShortestToggled(bool on);
    void WorkOutPar();
    void OnShortestAnswered(ShortestWorker::Purpose purpose, ShortestWorker::Outcome outcome,
                            const std::vector<Step>& blankSteps);
    // True when AUTO and Hint follow a shortest plan rather than the classic solver.
    bool FollowsPlan() const;
    // True when the plan is ready to follow; otherwise it is asked for, once, and the notice shows.
    bool PlanReady();
    // The board is no longer the plan's: a manual move, undo, redo or a new board.
    void DropPlan();

    // TileButtons[k] shows tile k.
    std::array<QPushButton*, 100> TileButtons{};
    QPushButton* AutoButton = nullptr;
    QPushButton* LeftButton = nullptr;
    QPushButton* RightButton = nullptr;
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    QLineEdit* WorkingNotice = nullptr;
    QLineEdit* MoveCountField = nullptr;
    QLabel* SizeLabel = nullptr;
    QLabel* MovesCaption = nullptr;
    QLabel* BestCaption = nullptr;
    QLineEdit* BestField = nullptr;
    QLabel* SplashPicture = nullptr;
    QLabel* StartHint = nullptr;
    QTimer SplashTimer;
    QTimer AutoPlayTimer;

    QMenu* FileMenu = nullptr;
    QAction* OpenItem = nullptr;
    QAction* SaveItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* ExitItem = nullptr;
    QMenu* MoveMenu = nullptr;
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QAction* HintItem = nullptr;
    QAction* ShortestItem = nullptr;
    QMenu* TypeMenu = nullptr;
    QAction* CustomSizeItem = nullptr;
    std::array<QAction*, 8> SizeItems{}; // 3 X 3 to 10 X 10
    QMenu* SpeedMenu = nullptr;
    std::array<SpeedItem, 4> SpeedItems{};
    QActionGroup* SpeedGroup = nullptr;

    // The arrow keys, in no menu: each stands for the direction button of its name.
    QAction* LeftKey = nullptr;
    QAction* RightKey = nullptr;
    QAction* UpKey = nullptr;
    QAction* DownKey = nullptr;

    // The settings as read at start-up; the Custom window keeps its last size here as it deals.
    PlayerSettings Remembered;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void CreateMoveMenu();
    void CreateDirectionKeys();
    bool MoveButtonsLive() const;
    void ConnectHandlers();
    void SetGameItemsEnabled(bool enabled);
    // Tell the player why the last ReadGame or WriteGame of GamePath failed.
    void ShowReadFailure();
    void ShowSaveFailure();
    void FinishManualMove();
    // A manual move, undo or redo: the board is the player's, and every solve starts afresh.
    void RestartSolves();
    ShortestWorker& Shortest();
    void ApplyWindowSize();
    void ApplyLeastSize();
    bool HasNormalFrame() const;
    void FitToFrame();
    void ApplyScale();
    QSize ControlsExtent() const;
    QSize WindowSizeAt(double factor) const;
    double LargestFactorOnScreen() const;
    void ShowPendingMoveCount();
    void RestoreWindowPlace();
    void CollectSettings();
    QSize NormalFrameSize() const;
    void KeepGameInPlay();

    Game g{*this};
    QWidget* BoardArea = nullptr;
    MessageBoxRunner RunMessageBox;
    std::int16_t ShownMoveCount = 0;
    int WindowWidth = 5880;
    int WindowHeight = 3810;
    QSize AppliedFrame;
    QSettings* SettingsStore = nullptr;
    QString KeptGamePath;
    // Until the kept game has been offered, a run that showed no board must leave it for the next.
    bool KeptGameOffered = false;
    bool RememberedOnce = false;
    double Scale = 1.0;
    // The size, menu bar included, that the window last gave itself.
    QSize SizeAskedFor;
    bool KeepSizeForNextLayout = false;

    std::filesystem::path ShortestCacheFolder;
    // Started with the first board it can serve.
    std::unique_ptr<ShortestWorker> Worker;
    enum class PlanState { None, Waiting, Ready, Unusable };
    PlanState PlanNow = PlanState::None;
    ShortestPlan Plan;
    // A hint asked for while the plan was worked out, to be made when it comes.
    bool HintWaiting = false;
};
