// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/games_text.h"

#include <QDateTime>
#include <QStringList>

namespace {

// Quoted only when it must be: a field with a comma, a quote or a line break.
QByteArray CsvField(const QString& text)
{
    // Tested on the UTF-8 bytes, so a field is quoted only for a comma, a quote, CR or LF; each
    // quote inside is doubled, so a"b becomes "a""b".
    QByteArray field = text.toUtf8();
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    return '"' + field.replace("\"", "\"\"") + '"';
}

QString EndedText(std::int64_t utcMs)
{
    // The end time in UTC as ISO 8601 with milliseconds, whatever the local zone.
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).toString(Qt::ISODateWithMs);
}

} // namespace

QString BoardText(const FinishedGame& game)
{
    QStringList rows;
    for (int row = 0; row < game.Rows; ++row) {
        QStringList tiles;
        for (int col = 0; col < game.Cols; ++col) {
            // Cells are row-major: on a 3 × 3 board, row 1, column 2 is cell 5. A cell past the
            // end of StartCells is written as 0.
            const std::size_t cell = std::size_t(row * game.Cols + col);
            tiles << QString::number(cell < game.StartCells.size() ? game.StartCells[cell] : 0);
        }
        rows << tiles.join(QLatin1Char(' '));
    }
    // Rows are joined by "/" and the tiles within a row by spaces.
    return rows.join(QLatin1Char('/'));
}

std::vector<unsigned char> BoardCells(const QString& text)
{
    std::vector<unsigned char> cells;
    // Empty text yields no tiles and so an empty vector, the same as no board; every tile of every
    // row goes into one list, with no count of rows or columns kept.
    for (const QString& row : text.split(QLatin1Char('/'))) {
        for (const QString& tile : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool number = false;
            const uint value = tile.toUInt(&number);
            // One tile that is not a number, or over 255 and so too big for a byte, throws away
            // the whole board.
            if (!number || value > 255)
                return {};
            cells.push_back(static_cast<unsigned char>(value));
        }
    }
    return cells;
}

QString MoveTimesText(const std::vector<std::uint32_t>& times)
{
    QStringList words;
    words.reserve(qsizetype(times.size()));
    for (const std::uint32_t ms : times)
        words << QString::number(ms);
    return words.join(QLatin1Char(' '));
}

std::vector<std::uint32_t> MoveTimes(const QString& text)
{
    std::vector<std::uint32_t> times;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        times.push_back(word.toUInt());
    return times;
}

QByteArray CsvHeader()
{
    // The columns in the order CsvLine writes its fields.
    return "ended,columns,rows,start board,moves,move times,total ms,moves count,best,assisted,solved,"
           "deal code\r\n";
}

QByteArray CsvLine(const FinishedGame& game)
{
    // A game with Best below zero leaves that field empty; Assisted and Solved are written as 1 or
    // 0.
    const QStringList fields = {EndedText(game.EndedUtcMs), QString::number(game.Cols), QString::number(game.Rows),
        BoardText(game), QString::fromStdString(game.Moves), MoveTimesText(game.MoveTimesMs),
        QString::number(game.TotalMs), QString::number(game.MoveCount),
        game.Best < 0 ? QString() : QString::number(game.Best), QString::number(game.Assisted ? 1 : 0),
        QString::number(game.Solved ? 1 : 0), QString::fromStdString(game.DealCode)};
    QByteArrayList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    // The fields are joined as bytes, each already quoted where it must be.
    return quoted.join(',') + "\r\n";
}
