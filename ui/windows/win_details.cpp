// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/win_details.h"

#include <QCoreApplication>

// Best counts from the same start as the moves, so fewer moves than Best cannot happen; were the
// start changed under it, matching it is still the fairest thing to say.
QString PlayerWinDetails(int moves, int best)
{
    // One move is said in words; every other count takes the language's plural forms.
    QString details = moves == 1 ? QCoreApplication::translate("WinDetails", "Solved in one move.")
                                 : QCoreApplication::translate("WinDetails", "Solved in %n moves.", nullptr, moves);
    if (best < 0)
        return details;
    details += QLatin1Char('\n');
    if (moves <= best)
        return details + QCoreApplication::translate("WinDetails", "That is the fewest possible.");
    return details + QCoreApplication::translate("WinDetails", "The fewest possible is %1.").arg(best);
}

QString AutoPlayWinDetails(int moves)
{
    return moves == 1 ? QCoreApplication::translate("WinDetails", "The computer made one move.")
                      : QCoreApplication::translate("WinDetails", "The computer made %n moves.", nullptr, moves);
}

QString HintWinDetails(int moves)
{
    return moves == 1 ? QCoreApplication::translate("WinDetails", "Solved in one move, a hint.")
                      : QCoreApplication::translate("WinDetails", "Solved in %n moves, the last of them a hint.",
                          nullptr, moves);
}
