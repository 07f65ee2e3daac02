// Form1, the main window: the board of tile buttons, the play controls and menus, and the one game record.
#pragma once

#include "view.h"
#include "game.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class Form1 : public QMainWindow, public GameView {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    Game& Record() { return g; }

    // How long each slide step stays on screen. Zero runs slides as fast as the window repaints,
    // which tests use; the player's default makes a slide last about 360 / Speed ms.
    void SetStepHold(std::chrono::microseconds hold) { StepHold = hold; }

    // Runs a message box that ShowMessageBox has built and returns the button pressed. The default
    // runs it modally; tests answer it without a dialog ever waiting for them.
    using MessageBoxRunner = std::function<QMessageBox::StandardButton(QMessageBox&)>;
    void SetMessageBoxRunner(MessageBoxRunner runner) { RunMessageBox = std::move(runner); }

    // The outer size the layout asked for, in twips.
    int WindowWidthTwips() const { return WindowWidth; }
    int WindowHeightTwips() const { return WindowHeight; }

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

    // Event handlers, named after their control and event.
    void Form1_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void ai_size_Click(std::int16_t n);
    void ai_1_Click();
    void ai_2_Click();
    void ai_3_Click();
    void ai_4_Click();
    void ai_exit_Click();
    void ai_open_Click();
    void ai_save_Click();
    void ai_about_Click();
    void ai_manual_Click();
    void Command1_Click(int index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void COMMAND2_Click();

    // Controls and menu items under the game's names. Command1(k) shows tile k.
    std::array<QPushButton*, 100> Command1{};
    QPushButton* COMMAND2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer Timer1;
    QTimer Timer2;

    QMenu* ai_file = nullptr;
    QAction* ai_open = nullptr;
    QAction* ai_save = nullptr;
    QAction* ai_about = nullptr;
    QAction* ai_exit = nullptr;
    QMenu* ai_type = nullptr;
    QAction* ai_manual = nullptr;
    QAction* ai_3x3 = nullptr;
    QAction* ai_4x4 = nullptr;
    QAction* ai_5x5 = nullptr;
    QAction* ai_6x6 = nullptr;
    QAction* ai_7x7 = nullptr;
    QAction* ai_8x8 = nullptr;
    QAction* ai_9x9 = nullptr;
    QAction* ai_10x10 = nullptr;
    QMenu* ai_speed = nullptr;
    QAction* ai_1 = nullptr;
    QAction* ai_2 = nullptr;
    QAction* ai_3 = nullptr;
    QAction* ai_4 = nullptr;
    QActionGroup* SpeedGroup = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ConnectHandlers();
    std::array<QAction*, 8> SizeItems() const;
    void ChooseSpeed(std::int16_t speed, QAction* item);
    void FinishManualMove();
    void ApplyWindowSize();
    QSize ControlsExtent() const;
    void ShowStep(QPushButton* button, const QRect& before);

    Game g{*this};
    QWidget* Board = nullptr;
    std::chrono::microseconds StepHold{1000};
    std::chrono::steady_clock::time_point StepDue;
    MessageBoxRunner RunMessageBox;
    int WindowWidth = 5880;
    int WindowHeight = 3810;
    QSize AppliedFrame;
};
