// SPDX-License-Identifier: GPL-3.0-or-later
// GamesList, the statistics window's list of a size's games, newest first, with Replay and Review
// for the one chosen.
#pragma once

#include "ui/records/finished_game.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QTableWidget;

class GamesList : public QWidget {
    Q_OBJECT

public:
    explicit GamesList(QWidget* parent);

    // The games oldest first, as the book keeps them; the game chosen stays chosen.
    void Show(const std::vector<GameSummary>& games);

signals:
    // Replay, Review, a double click or Enter on a game.
    void Chosen(const GameSummary& game, bool review);

private:
    friend struct WidgetProbe;

    void ChooseCurrent(bool review);
    void EnableButtons();

    std::vector<GameSummary> Games; // newest first, a row each
    QTableWidget* Table = nullptr;
    QPushButton* ReplayButton = nullptr;
    QPushButton* ReviewButton = nullptr;
};
