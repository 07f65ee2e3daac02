// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/games_command.h"

#include "ui/records/games_module.h"
#include "ui/records/records.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Milliseconds are shown as seconds with three decimals, so 12345 becomes "12.345"; a missing
// value shows as "-".
QString SecondsCell(const std::optional<double>& ms)
{
    return ms ? QString::number(*ms / 1000.0, 'f', 3) : QStringLiteral("-");
}

QString MovesCell(const std::optional<double>& moves, int decimals)
{
    return moves ? QString::number(*moves, 'f', decimals) : QStringLiteral("-");
}

// Columns padded to their widest entry, the first left-aligned and the numbers right-aligned.
QString AlignedTable(const std::vector<QStringList>& rows)
{
    // The rows may differ in length, so widths grows to fit the longest row, and each entry keeps
    // the widest cell seen in its column.
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (std::size_t(i) >= widths.size())
                widths.push_back(0);
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], row[i].size());
        }
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype i = 0; i < row.size(); ++i)
            cells << (i == 0 ? row[i].leftJustified(widths[0]) : row[i].rightJustified(widths[std::size_t(i)]));
        // Two spaces separate the columns, and each row ends in a newline.
        text += cells.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    return text;
}

QString SizeBlock(const SizeSummaries& size)
{
    // The best moves and best time are turned into optional doubles, so the same cell helpers can
    // print them beside the averages.
    const SizeRecords records = RecordsOf(size.Games);
    const std::optional<double> bestMoves = records.BestMoves ? std::optional<double>(*records.BestMoves)
                                                              : std::nullopt;
    const std::optional<double> bestMs = records.BestMs ? std::optional<double>(*records.BestMs) : std::nullopt;
    QString text = QStringLiteral("%1 x %2: %3 solved, %4 assisted, %5 abandoned, best %6 moves per second\n")
                       .arg(size.Cols)
                       .arg(size.Rows)
                       .arg(records.Solved)
                       .arg(records.Assisted)
                       .arg(records.Abandoned)
                       .arg(MovesCell(records.BestMovesPerSecond, 2));
    // The header row's first cell is empty, so the column titles sit above the figures and not
    // above the labels.
    std::vector<QStringList> rows = {{QString(), QStringLiteral("time (s)"), QStringLiteral("moves")},
        {QStringLiteral("best single"), SecondsCell(bestMs), MovesCell(bestMoves, 0)}};
    // Each average gives two rows, current and best, for both time and moves.
    for (const AverageFigures& average : records.Averages) {
        const QString count = QString::number(average.Count);
        rows.push_back({QStringLiteral("current average of ") + count, SecondsCell(average.CurrentMs),
            MovesCell(average.CurrentMoves, 2)});
        rows.push_back(
            {QStringLiteral("best average of ") + count, SecondsCell(average.BestMs), MovesCell(average.BestMoves, 2)});
    }
    // Each table line is indented by two spaces under the size's heading. SkipEmptyParts drops the
    // empty piece after the final newline, which would otherwise become a line holding only the
    // indent.
    for (const QString& line : AlignedTable(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += QStringLiteral("  ") + line + QLatin1Char('\n');
    return text;
}

void WriteOut(std::FILE* stream, const QString& text)
{
    // The text is written in the local 8-bit encoding and flushed at once, so messages on stdout
    // and stderr appear in the order they were written.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The database as it is, made nowhere when missing; a damaged one is moved aside as the window
// would, and said so.
std::unique_ptr<GamesStore> OpenForReading(const QString& path, int& status)
{
    // status is set only on failure; the callers start it at 0.
    QString error;
    std::unique_ptr<GamesStore> store = MakeGamesStore(error);
    if (!store) {
        WriteOut(stderr, QStringLiteral("tilvane: the games database cannot be loaded: %1\n").arg(error));
        status = 1;
        return nullptr;
    }
    // The false asks for no database to be made, unlike the keeper, which passes true.
    const StoreOutcome outcome = store->Open(path, false);
    switch (outcome.Opening) {
    case StoreOpening::Opened:
    case StoreOpening::Missing:
        return store;
    case StoreOpening::MovedAside:
        WriteOut(stderr, QStringLiteral("tilvane: %1 was damaged and is kept as %2\n").arg(path, outcome.MovedTo));
        return store;
    case StoreOpening::Newer:
        WriteOut(stderr, QStringLiteral("tilvane: %1 is from a newer version of Tilvane\n").arg(path));
        break;
    case StoreOpening::NotAFile:
        WriteOut(stderr, QStringLiteral("tilvane: %1 is not a file\n").arg(path));
        break;
    case StoreOpening::Unwritable:
        WriteOut(stderr, QStringLiteral("tilvane: %1 cannot be read: %2\n").arg(path, outcome.SystemError));
        break;
    }
    // Every case that breaks out of the switch ends here, with no store and status 1.
    status = 1;
    return nullptr;
}

} // namespace

QString RecordsTable(const std::vector<SizeSummaries>& sizes)
{
    // An empty list gives the single line saying so, rather than an empty table.
    if (sizes.empty())
        return QStringLiteral("No games yet.\n");
    QStringList blocks;
    for (const SizeSummaries& size : sizes)
        blocks << SizeBlock(size);
    // Every block already ends in a newline, so joining them with one more leaves a blank line
    // between sizes.
    return blocks.join(QLatin1Char('\n'));
}

int PrintRecords()
{
    int status = 0;
    // OpenForReading has already reported any failure on stderr, so its status is returned as it
    // stands.
    const std::unique_ptr<GamesStore> store = OpenForReading(GamesDatabasePath(), status);
    if (!store)
        return status;
    WriteOut(stdout, RecordsTable(store->Summaries()));
    return 0;
}

int ExportGames(const QString& file)
{
    int status = 0;
    const std::unique_ptr<GamesStore> store = OpenForReading(GamesDatabasePath(), status);
    if (!store)
        return status;
    QString error;
    if (!store->ExportCsv(file, error)) {
        WriteOut(stderr, QStringLiteral("tilvane: cannot write %1: %2\n").arg(file, error));
        // A failed write returns 2, which sets it apart from status 1 for a database that cannot
        // be read.
        return 2;
    }
    return 0;
}
