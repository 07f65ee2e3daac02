// SPDX-License-Identifier: GPL-3.0-or-later
// GameRecorder: every game that ends reaches the games keeper, solved or left unfinished for
// another board, and what a solve set comes back for the win box.
#pragma once

#include <QObject>
#include <QString>

#include "ui/play/move_controls.h"
#include "ui/records/finished_game.h"
#include "ui/records/records.h"

#include <cstdint>
#include <vector>

class GamesKeeper;
struct Game;

// The game in the record as the database keeps it, ended at the time given with these controls.
FinishedGame FinishedGameOf(const Game& g, bool solved, std::int64_t endedUtcMs, const MoveControls& controls);

class GameRecorder : public QObject {
    Q_OBJECT

public:
    // `controls` are the player's as they stand, read as each game is kept.
    GameRecorder(GamesKeeper& keeper, const MoveControls& controls, QObject* parent);

    // The board is solved: the game is kept, and what it set remembered for the win box.
    void RecordSolve(const Game& g);
    // The board is about to give way to another. A game with moves made that was not solved is
    // kept as abandoned; a game that comes back at the next start is not, since it has not ended.
    void RecordIfUnfinished(const Game& g);
    // The win box's lines on the solve just kept: its time, moves and speed, and each new record.
    QString WinLines(const Game& g) const;

private:
    void Keep(const Game& g, bool solved);

    GamesKeeper& Keeper;
    const MoveControls& Controls;
    // The game on the board has been kept: a solved board is not kept again as abandoned.
    bool Kept = false;
    std::vector<NewRecord> LastRecords;
};
