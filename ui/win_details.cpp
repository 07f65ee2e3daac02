// SPDX-License-Identifier: GPL-3.0-or-later
#include "win_details.h"

#include <QCoreApplication>

namespace {

QString Translated(const char* text, int n = -1)
{
    return QCoreApplication::translate("WinDetails", text, nullptr, n);
}

} // namespace

// Best counts from the same start as the moves, so fewer moves than Best cannot happen; were the
// start changed under it, matching it is still the fairest thing to say.
QString PlayerWinDetails(int moves, int best)
{
    QString details = moves == 1 ? Translated("Solved in one move.") : Translated("Solved in %n moves.", moves);
    if (best < 0)
        return details;
    details += QLatin1Char('\n');
    if (moves <= best)
        return details + Translated("That is the fewest possible.");
    return details + Translated("The fewest possible is %1.").arg(best);
}

QString AutoPlayWinDetails(int moves)
{
    return moves == 1 ? Translated("The computer made one move.") : Translated("The computer made %n moves.", moves);
}
