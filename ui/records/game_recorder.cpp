// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/game_recorder.h"

#include "core/deal_code.h"
#include "core/game.h"
#include "core/history.h"
#include "core/play_clock.h"
#include "ui/records/games_keeper.h"
#include "ui/records/record_texts.h"

#include <QDateTime>

namespace {

// Three kinds name the board's size in %1. The average-time line names the average's count
// instead, and BestAverageMoves gives an empty string, which ShownInWinBox never asks for.
QString NewRecordLine(const NewRecord& record, const QString& size)
{
    switch (record.Kind) {
    case RecordKind::BestTime:
        return GameRecorder::tr("New best time for %1: %2").arg(size, RecordTimeText(record.Value));
    case RecordKind::BestMoves:
        return GameRecorder::tr("New fewest moves for %1: %2").arg(size, RecordMovesText(record.Value, false));
    case RecordKind::BestMovesPerSecond:
        return GameRecorder::tr("New best speed for %1: %2 tiles a second").arg(size, TilesPerSecondText(record.Value));
    case RecordKind::BestAverageTime:
        return GameRecorder::tr("New best average of %1: %2").arg(record.Count).arg(RecordTimeText(record.Value));
    case RecordKind::BestAverageMoves:
        break;
    }
    return {};
}

// The box stays short: times always, the first time and every better one; moves and speed only
// when they beat an earlier game's; the averages of moves are left to the statistics.
bool ShownInWinBox(const NewRecord& record)
{
    switch (record.Kind) {
    case RecordKind::BestTime:
    case RecordKind::BestAverageTime:
        return true;
    case RecordKind::BestMoves:
    case RecordKind::BestMovesPerSecond:
        return !record.First;
    case RecordKind::BestAverageMoves:
        return false;
    }
    // Reached only by a kind outside the enumerators.
    return false;
}

} // namespace

// The moves are those undo could take back, from the oldest the ring still holds: the path from
// the start to the end, as a replay would make it.
FinishedGame FinishedGameOf(const Game& g, bool solved, std::int64_t endedUtcMs, const MoveControls& controls)
{
    FinishedGame game;
    game.EndedUtcMs = endedUtcMs;
    game.Cols = g.NumCols;
    game.Rows = g.NumRows;
    // Rows and columns are indexed from 1. A negative tile number is stored as 0, the value
    // StartCells gives the blank.
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            game.StartCells.push_back(
                (unsigned char)std::max(0, g.StartBoard[std::size_t(row)][std::size_t(col)].TileNumber()));
    const MoveHistory& history = g.History;
    // The history is a ring: Done moves are read from index Oldest on, and the modulo wraps back
    // to slot 0 when Oldest + i passes HistoryCapacity.
    for (int i = 0; i < history.Done; ++i) {
        const PastMove& move = history.Moves[std::size_t((history.Oldest + i) % HistoryCapacity)];
        game.Moves += LetterOf(move.Way);
        game.MoveTimesMs.push_back(move.TimeMs);
    }
    game.TotalMs = ElapsedMs(g.Clock);
    // Only the moves made since the start are counted, so a board opened with moves already on it
    // does not carry them over.
    game.MoveCount = g.MoveCount - g.StartMoveCount;
    game.Best = g.StartBest;
    game.Assisted = g.Assisted;
    game.Solved = solved;
    game.DealCode = DealCodeOf(g);
    game.Controls = ControlBits(controls);
    return game;
}

GameRecorder::GameRecorder(GamesKeeper& keeper, const MoveControls& controls, QObject* parent)
    : QObject(parent), Keeper(keeper), Controls(controls)
{}

void GameRecorder::RecordSolve(const Game& g)
{
    // Kept stops a second solve report on the same board from adding the game twice.
    if (!Kept)
        Keep(g, true);
}

void GameRecorder::RecordIfUnfinished(const Game& g)
{
    // A game is kept only when it was not kept already, a board exists (NumCols above 0) and its
    // clock has started. Kept and LastRecords are reset either way, ready for the next board.
    if (!Kept && g.NumCols > 0 && g.Clock.Started)
        Keep(g, false);
    Kept = false;
    LastRecords.clear();
}

void GameRecorder::Keep(const Game& g, bool solved)
{
    // Add returns the records this game set, which WinLines reads until the next board clears
    // them.
    LastRecords = Keeper.Add(FinishedGameOf(g, solved, QDateTime::currentMSecsSinceEpoch(), Controls));
    Kept = true;
}

QString GameRecorder::WinLines(const Game& g) const
{
    const std::uint32_t ms = ElapsedMs(g.Clock);
    const int moves = g.MoveCount - g.StartMoveCount;
    QString lines = GameRecorder::tr("Time: %1").arg(RecordTimeText(ms));
    // The speed line is skipped at 0 ms, which would divide by zero. For example, 40 moves in
    // 20000 ms give 40 * 1000.0 / 20000 = 2 tiles a second.
    if (ms > 0)
        lines += QLatin1Char('\n')
                 + GameRecorder::tr("Speed: %1 tiles a second").arg(TilesPerSecondText(moves * 1000.0 / ms));
    if (g.Assisted)
        lines += QLatin1Char('\n') + GameRecorder::tr("Assisted: this game counts for no record.");
    const QString size = SizeText(g.NumCols, g.NumRows);
    const SizeRecords session = Keeper.Records(g.NumCols, g.NumRows, RecordSpan::Session);
    // The session mean appears from the second counted solve on, and relies on MeanMs being set
    // whenever Counted is at least 2.
    if (!g.Assisted && session.Counted >= 2)
        lines += QLatin1Char('\n')
                 + GameRecorder::tr("Mean of this session's %n solves: %1", nullptr, session.Counted)
                       .arg(RecordTimeText(*session.MeanMs));
    for (const NewRecord& record : LastRecords)
        if (ShownInWinBox(record))
            lines += QLatin1Char('\n') + NewRecordLine(record, size);
    const std::string code = DealCodeOf(g);
    // Only a dealt board has a deal code; an opened one gets no such line.
    if (!code.empty())
        lines += QLatin1Char('\n') + GameRecorder::tr("Deal code: %1").arg(QString::fromStdString(code));
    return lines;
}
