// SPDX-License-Identifier: GPL-3.0-or-later
// GameClock, the play clock as the window shows it: the time while it runs, refreshed ten times a
// second by a timer that runs only then, the final time once the board is solved, and whether the
// game is assisted. The clock itself is the game record's; this only says what to show.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

class GamePlay;
struct Game;

class GameClock : public QObject {
    Q_OBJECT

public:
    explicit GameClock(GamePlay& play);

    // m:ss.t, in tenths cut short as a running clock shows them; h:mm:ss.t from an hour.
    static QString RunningText(std::uint32_t ms);
    // m:ss.mmm, to the millisecond, as the solving move stopped it; h:mm:ss.mmm from an hour.
    static QString FinalText(std::uint32_t ms);

signals:
    // The time to show, final once the clock has stopped.
    void TimeChanged(const QString& text, bool final);
    void AssistedChanged(bool assisted);

private:
    void Refresh();
    void OnMoved();
    void ShowAssisted();

    const Game& g;
    QTimer Ticker;
    QString ShownText;
    bool ShownAssisted = false;
};
