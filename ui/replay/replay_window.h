// SPDX-License-Identifier: GPL-3.0-or-later
// ReplayWindow, File > Replay Game: a game played again move by move, at the player's pace or a
// steady rate, and reviewed against the fewest moves on a thread of its own.
#pragma once

#include "solver/review/game_review.h"
#include "ui/looks/board_look.h"
#include "ui/looks/modern_style.h"
#include "ui/replay/replay_game.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class ReplayBoard;
class SolvePlot;

class ReplayWindow : public QWidget {
    Q_OBJECT

public:
    // The window goes when it is closed, and with its owner. The review reads its tables from the
    // cache folder, or builds and keeps them there.
    ReplayWindow(ReplayGame game, std::filesystem::path cacheFolder, QWidget* owner);
    ~ReplayWindow() override;

    // The board drawn as the game's is.
    void ShowInLook(Look look, const ModernColours& colours);
    // What the Review button does: the fewest moves left after every move, worked out on a thread.
    void StartReview();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct WidgetProbe;

    QLayout* MakeReplayControls();
    QLayout* MakeReviewPart();
    void GoTo(int step);
    void StepForward();
    void StepBack();
    void ShowStep();
    void TogglePlay();
    void StopPlaying();
    void PlayNextMove();
    int NextMoveDelay() const;
    int SlideMs() const;
    double Rate() const;

    void CancelReview();
    void ShowReviewProgress();
    void ReviewFinished(GameReview review);
    void ShowReview(const GameReview& review);
    void JoinReview();

    ReplayGame Game;
    std::vector<int> Cells; // the board after Step moves
    int Step = 0;
    bool Playing = false;
    ReplayBoard* Board = nullptr;
    QLabel* MoveLine = nullptr;
    QLabel* TimeLine = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* PlayButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* EndButton = nullptr;
    QSlider* MoveSlider = nullptr;
    QComboBox* SpeedList = nullptr;
    QTimer* PlayTimer = nullptr;

    QPushButton* ReviewButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QProgressBar* ReviewProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;
    QLabel* SummaryLine = nullptr;
    QListWidget* SlipList = nullptr;
    SolvePlot* MovesLeftPlot = nullptr;
    std::filesystem::path CacheFolder;
    ShortestTables Tables;
    std::thread ReviewWorker;
    std::atomic<bool> ReviewCancel{false};
    std::atomic<int> ReviewedPositions{0};
    std::atomic<int> PositionsToReview{0};
};
