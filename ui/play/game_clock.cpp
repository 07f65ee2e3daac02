// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play/game_clock.h"

#include "core/game.h"
#include "core/play_clock.h"
#include "ui/play/game_play.h"

namespace {

// A tenth of a second is as fine as a running clock can be read, and ten refreshes a second cost
// a slide nothing.
constexpr int ClockRefreshMs = 100;

// Hours only when there are any, minutes without a leading zero when they lead. A language may
// part the seconds from their fraction with a comma.
QString ClockText(std::uint32_t ms, int fractionDigits)
{
    const std::uint32_t seconds = ms / 1000;
    const std::uint32_t hours = seconds / 3600;
    const std::uint32_t minutes = seconds / 60 % 60;
    const std::uint32_t fraction = fractionDigits == 1 ? ms % 1000 / 100 : ms % 1000;
    const QString leading = hours == 0 ? QString::number(minutes)
                                       : QStringLiteral("%1:%2").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    //: The play clock's time: %1 the minutes (or hours:minutes), %2 the seconds, %3 the tenths or
    //: thousandths of a second. Only the separators may change, as "%1:%2,%3".
    return GameClock::tr("%1:%2.%3")
        .arg(leading)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(fraction, fractionDigits, 10, QLatin1Char('0'));
}

} // namespace

GameClock::GameClock(GamePlay& play) : QObject(&play), g(play.Record())
{
    Ticker.setInterval(ClockRefreshMs);
    connect(&Ticker, &QTimer::timeout, this, &GameClock::Refresh);
    connect(&play.Events(), &GameEvents::Moved, this, &GameClock::OnMoved);
    connect(&play.Events(), &GameEvents::Solved, this, &GameClock::Refresh);
    connect(&play, &GamePlay::BoardShown, this, [this] {
        Refresh();
        emit AssistedChanged(ShownAssisted = g.Assisted);
    });
}

QString GameClock::RunningText(std::uint32_t ms)
{
    return ClockText(ms, 1);
}

QString GameClock::FinalText(std::uint32_t ms)
{
    return ClockText(ms, 3);
}

// A move costs no text: the first starts the timer, which shows the time at its next tick.
void GameClock::OnMoved()
{
    if (g.Clock.Running && !Ticker.isActive())
        Ticker.start();
    ShowAssisted();
}

void GameClock::Refresh()
{
    if (!g.Clock.Running)
        Ticker.stop();
    else if (!Ticker.isActive())
        Ticker.start();
    const std::uint32_t ms = ElapsedMs(g.Clock);
    const QString text = g.Clock.Stopped ? FinalText(ms) : RunningText(ms);
    if (text != ShownText)
        emit TimeChanged(ShownText = text, g.Clock.Stopped);
    ShowAssisted();
}

void GameClock::ShowAssisted()
{
    if (g.Assisted != ShownAssisted)
        emit AssistedChanged(ShownAssisted = g.Assisted);
}
