// SPDX-License-Identifier: GPL-3.0-or-later
// StatisticsWindow, File > Statistics: a size's records and averages, all time and this session,
// and plots of its last solves, read from the games keeper's book; Export… writes every game.
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class GamesKeeper;
class GamesList;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class SolvePlot;
struct FinishedGame;
struct GameSummary;
struct SizeRecords;

class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // The window goes when it is closed, and with its owner; it never blocks the owner.
    StatisticsWindow(GamesKeeper& keeper, QWidget* owner);

    // Opens on the size in play, with its deal code when the board has one; a window already up
    // turns to that size and comes to the front.
    void ShowInFront(QSize inPlay, const QString& dealCode);

    // Where Export… writes: asks the player by default; tests name the file.
    using PathAsker = std::function<std::optional<QString>(QWidget&)>;
    void SetExportPathAsker(PathAsker asker) { AskExportPath = std::move(asker); }

signals:
    // A game of the list, read back from the database to be replayed, and reviewed when asked.
    void ReplayChosen(const FinishedGame& game, bool review);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct WidgetProbe;

    void FillSizes();
    void ShowSize();
    void FillTable(const SizeRecords& allTime, const SizeRecords& session);
    void FillPlots(QSize size);
    void Export();
    void FetchForReplay(const GameSummary& game, bool review);

    GamesKeeper& Keeper;
    QSize SizeInPlay;
    PathAsker AskExportPath;
    QComboBox* SizeList = nullptr;
    QLabel* DealCodeLine = nullptr;
    QLabel* CountsLine = nullptr;
    QTableWidget* RecordsTable = nullptr;
    QLabel* PlotsNote = nullptr;
    SolvePlot* TimesPlot = nullptr;
    SolvePlot* MovesPlot = nullptr;
    GamesList* Games = nullptr;
    QPushButton* ExportButton = nullptr;
};
