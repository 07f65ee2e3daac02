// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/review_command.h"

#include "core/save_file.h"
#include "solver/exact/pattern_file.h"
#include "solver/exact/plan_board.h"
#include "ui/app/file_name_bytes.h"
#include "ui/windows/game_line_clipboard.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

// These reviews always run to the end: this flag, passed wherever loading or reviewing takes a
// cancel flag, is never set.
const std::atomic<bool> ReviewNeverCancelled{false};

// Gives the words after "cannot be read: ". A failure kind not named here falls back to the
// system's message for the errno value in `error`.
QString ReadFailureWords(FileFailure failure, int error)
{
    switch (failure) {
    case FileFailure::NoSuchFile:
        return QStringLiteral("there is no file of that name");
    case FileFailure::IsFolder:
        return QStringLiteral("it is a folder, not a file");
    case FileFailure::NotAFile:
        return QStringLiteral("it is not an ordinary file");
    case FileFailure::NoPermission:
        return QStringLiteral("you do not have permission to read it");
    case FileFailure::NotAGame:
        return QStringLiteral("it is not a Tilvane game");
    case FileFailure::Empty:
        return QStringLiteral("the file is empty");
    case FileFailure::TooShort:
        return QStringLiteral("the file is cut short");
    case FileFailure::BadCells:
        return QStringLiteral("its tiles are not each there once");
    case FileFailure::BadMoveCount:
        return QStringLiteral("its move count is above 32767");
    default:
        return QString::fromStdString(std::generic_category().message(error));
    }
}

// Refusals about a move put check.Move into the words. None gives an empty string, but
// ReviewPlayedGame calls this only for a refused game.
QString RefusalWords(const GameCheck& check)
{
    switch (check.Refusal) {
    case ReviewRefusal::BadSize:
        return QStringLiteral("a board has 3 to 10 columns and rows, and a tile or the blank in every cell");
    case ReviewRefusal::NotAPermutation:
        return QStringLiteral("its cells are not each tile once and the blank once");
    case ReviewRefusal::Unsolvable:
        return QStringLiteral("its start cannot be solved");
    case ReviewRefusal::UnknownLetter:
        return QStringLiteral("move %1 is none of L, R, U and D").arg(check.Move);
    case ReviewRefusal::OffTheBoard:
        return QStringLiteral("move %1 has no tile to slide").arg(check.Move);
    case ReviewRefusal::None:
        break;
    }
    return QString();
}

// Zero takes the plural. Counted(1, "move", "moves") is "1 move", and Counted(0, ...) is "0
// moves".
QString Counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// The moves made, and those still needed when the game stopped short of the goal.
QString MovesPart(const GameReview& review)
{
    const QString moves = Counted(review.Moves, "move", "moves");
    // MovesLeft has an entry for the start and one for each move, as ReviewText reads it, so
    // back() is the count after the last move.
    const int left = review.MovesLeft.back();
    // The moves still needed are told only when they are known exactly and the board was left
    // unsolved.
    if (left == 0 || !review.Exact)
        return moves;
    return QStringLiteral("%1, and %2 more at the fewest to finish").arg(moves).arg(left);
}

QString Summary(const GameReview& review)
{
    // Fewest here is only a lower bound, so no slips are counted and the slip list is not read.
    if (!review.Exact)
        return QStringLiteral("%1; the fewest possible was at least %2; no slips are claimed: on a board of more "
                              "than 16 cells only a lower bound of the moves left is known.\n")
            .arg(Counted(review.Moves, "move", "moves"))
            .arg(review.Fewest);
    // For example, 20 moves ending solved with a fewest of 16 give "20 moves; the fewest possible
    // was 16; ".
    const QString start = QStringLiteral("%1; the fewest possible was %2; ").arg(MovesPart(review)).arg(review.Fewest);
    if (review.Slips.empty())
        return start + QStringLiteral("no slips: every move brought the goal a move closer.\n");
    // For example, two slips with ExtraMoves 4 read "2 slips cost 4 moves".
    return start
           + QStringLiteral("%1 cost %2 (each slip costs 2: one move away from the goal and one back).\n")
                 .arg(Counted(int(review.Slips.size()), "slip", "slips"), Counted(review.ExtraMoves, "move", "moves"));
}

QString SlipMark(const ReviewSlip& slip)
{
    // A Better of zero has no letter to show. Any other value is printed as the character of the
    // better move.
    if (slip.Better == 0)
        return QStringLiteral("  *  the board was solved");
    return QStringLiteral("  *  better %1").arg(QLatin1Char(slip.Better));
}

// Columns as wide as their headings, the letter under the middle of "way".
QString MoveLine(const QString& number, const QString& letter, const QString& left)
{
    // A positive width in QString::arg pads on the left, so each column is right-aligned. The 11
    // fits "fewest left" and "lower bound", and a move number 12 prints as "   12".
    return QStringLiteral("%1  %2  %3").arg(number, 5).arg(letter, 2).arg(left, 11);
}

} // namespace

QString ReviewText(const PlayedGame& game, const GameReview& review)
{
    QString text = QStringLiteral("Review of a %1 x %2 game of %3\n")
                       .arg(game.Cols)
                       .arg(game.Rows)
                       .arg(Counted(review.Moves, "move", "moves"));
    text += MoveLine(QStringLiteral("move"), QStringLiteral("way"),
                review.Exact ? QStringLiteral("fewest left") : QStringLiteral("lower bound"))
            + QLatin1Char('\n');
    // The start line has an empty way column, and MovesLeft.front() is the count from the start
    // board.
    text += MoveLine(QStringLiteral("start"), QString(), QString::number(review.MovesLeft.front())) + QLatin1Char('\n');
    // Slips are matched in step with the moves. They must be in rising MoveNumber order, at most
    // one per move, for each to get its mark.
    auto slip = review.Slips.begin();
    for (int move = 1; move <= review.Moves; ++move) {
        // game.Moves counts from 0 but MovesLeft has the start at 0, so move n reads letter n-1
        // and MovesLeft[n].
        QString line = MoveLine(QString::number(move), QString(QLatin1Char(game.Moves[std::size_t(move - 1)])),
            QString::number(review.MovesLeft[std::size_t(move)]));
        if (slip != review.Slips.end() && slip->MoveNumber == move)
            line += SlipMark(*slip++);
        text += line + QLatin1Char('\n');
    }
    return text + Summary(review);
}

ReviewAnswer ReviewPlayedGame(const PlayedGame& game, const QString& source, const std::filesystem::path& cacheFolder)
{
    // Tables are for games that will be reviewed: a refused one is told at once.
    if (const GameCheck check = CheckPlayedGame(game); check.Refusal != ReviewRefusal::None)
        return {2, QString(), QStringLiteral("tilvane: %1 cannot be reviewed: %2.\n").arg(source, RefusalWords(check))};
    // Tables are loaded only for boards that ReviewIsExact accepts. Any other board is reviewed
    // with the tables left as constructed.
    ShortestTables tables;
    if (ReviewIsExact(game.Cols, game.Rows))
        LoadShortestTables(tables, game.Cols, game.Rows, cacheFolder, ReviewNeverCancelled);
    // Success always has status 0, its text for standard output, and nothing for standard error.
    return {0, ReviewText(game, ReviewGame(game, tables, ReviewNeverCancelled)), QString()};
}

ReviewAnswer ReviewSavedGame(const QString& file)
{
    UnseenView view;
    // The record holds the whole undo ring: too large for the stack.
    const auto g = std::make_unique<Game>(view);
    // The name is passed on as the bytes FileNameBytes gives for it, not as Unicode text.
    g->GamePath = FileNameBytes(file).toStdString();
    ReadGame(*g);
    if (g->FileFailed)
        return {2, QString(),
            QStringLiteral("tilvane: %1 cannot be read: %2.\n")
                .arg(file, ReadFailureWords(g->FileFailureKind, g->FileSystemError))};
    // Done counts the moves undo could take back. None means nothing to review, which is told on
    // standard output with status 0.
    if (g->History.Done == 0)
        return {0, QStringLiteral("%1 has no history of moves to review.\n").arg(file), QString()};

    PlanBoard start;
    ReadPlanGrid(*g, g->StartBoard, start);
    PlayedGame game{start.Cols, start.Rows, {}, {}};
    // Tiles may hold more entries than the board has cells, so only the first Cols * Rows are
    // copied, for example 16 on a 4 x 4 board.
    game.Cells.assign(start.Tiles.begin(), start.Tiles.begin() + start.Cols * start.Rows);
    // The moves undo could take back lead from the start to the board as saved; those redo could
    // make again were taken back before the save, and are no part of where the game stood.
    for (int i = 0; i < g->History.Done; ++i)
        game.Moves += LetterOf(g->History.Moves[std::size_t((g->History.Oldest + i) % HistoryCapacity)].Way);
    return ReviewPlayedGame(game, file, UserCacheFolder());
}

ReviewAnswer ReviewGameLine(const QString& text)
{
    const LineReading reading = ReadGameLineText(text);
    if (reading.Fault != LineFault::None)
        return {2, QString(),
            QStringLiteral("tilvane: this game cannot be reviewed: %1\n").arg(GameLineWords::Refusal(text, reading))};
    const GameLine& line = reading.Line;
    // A line that reads but has no moves answers 0, as a saved game without moves does.
    if (line.Moves.empty())
        return {0, QStringLiteral("This game has no moves to review.\n"), QString()};
    PlayedGame game{line.Cols, line.Rows, {}, {}};
    // Only the board's Cols * Rows cells are copied, as for a saved game.
    game.Cells.assign(line.Cells.begin(), line.Cells.begin() + line.Cols * line.Rows);
    for (const SlideWay way : line.Moves)
        game.Moves += LetterOf(way);
    // "this game" is what a refusal message calls it, since there is no file name.
    return ReviewPlayedGame(game, QStringLiteral("this game"), UserCacheFolder());
}

// A file of that name first; what is not one, but reads as a game, is a game written out.
int PrintReview(const QString& fileOrLine)
{
    // An existing path is always read as a saved game. Any other text is taken as a game line
    // unless reading it finds no board at all; such text goes to ReviewSavedGame, which reports
    // that it cannot be read.
    const bool isLine = !QFileInfo::exists(fileOrLine) && ReadGameLineText(fileOrLine).Fault != LineFault::NoBoard;
    const ReviewAnswer answer = isLine ? ReviewGameLine(fileOrLine) : ReviewSavedGame(fileOrLine);
    // Both streams are written every time, and an empty answer writes nothing. Standard output is
    // flushed before standard error is written, so the order holds when both go to one terminal.
    std::fputs(FileNameBytes(answer.Out).constData(), stdout);
    std::fflush(stdout);
    std::fputs(FileNameBytes(answer.Err).constData(), stderr);
    std::fflush(stderr);
    return answer.Status;
}
