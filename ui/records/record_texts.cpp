// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/record_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

QString RecordTimeText(double ms)
{
    const QLocale locale;
    // Rounded to a whole millisecond first, then split: 62345 ms gives 1 minute and 2.345 s,
    // written "1:02.345".
    const auto total = std::int64_t(std::llround(ms));
    const double seconds = double(total % 60000) / 1000.0;
    const std::int64_t minutes = total / 60000;
    if (minutes == 0)
        return QCoreApplication::translate("RecordTexts", "%1 s").arg(locale.toString(seconds, 'f', 3));
    // Seconds below ten take a leading zero, as on any clock.
    const QString secondsText = locale.toString(seconds, 'f', 3).rightJustified(6, locale.zeroDigit().at(0));
    if (minutes < 60)
        return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    // 3723456 ms is 62 minutes and 3.456 s: hour 1, minutes 02, "1:02:03.456".
    return QStringLiteral("%1:%2:%3").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')).arg(secondsText);
}

QString AxisTimeText(double ms)
{
    const double seconds = ms / 1000.0;
    if (seconds < 600) {
        // Whole seconds take no decimal: 5000 ms is "5 s", 2500 ms "2.5 s".
        const bool whole = std::abs(seconds - std::round(seconds)) < 1e-6;
        return QCoreApplication::translate("RecordTexts", "%1 s").arg(QLocale().toString(seconds, 'f', whole ? 0 : 1));
    }
    const auto total = std::int64_t(std::llround(seconds));
    // 750000 ms rounds to 750 s, "12:30".
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString RecordMovesText(double moves, bool average)
{
    return QLocale().toString(moves, 'f', average ? 2 : 0);
}

QString TilesPerSecondText(double tps)
{
    return QLocale().toString(tps, 'f', 2);
}

QString SizeText(int cols, int rows)
{
    return QStringLiteral("%1 \u00d7 %2").arg(cols).arg(rows);
}
