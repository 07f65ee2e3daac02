// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/game_line_clipboard.h"

#include "ui/play/game_play.h"
#include "ui/play/line_game.h"
#include "ui/play/message_style.h"
#include "ui/windows/deal_code_dialog.h"
#include "ui/windows/player_messages.h"
#include "ui/windows/window_openers.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string_view>

namespace {

// Where a byte of UTF-8 stands as the player counts, from 1: in characters, not bytes.
int CharacterNumberOfByte(const QByteArray& utf8, std::size_t position)
{
    // Only the bytes before `position` are decoded and counted, so the count lands on the faulty
    // character itself. For example, in "é R" at byte 3 (é takes two bytes, the space one), "é "
    // decodes to 2 units, giving character 3. QString counts UTF-16 units, so a character outside
    // the Basic Multilingual Plane counts as two.
    return int(QString::fromUtf8(utf8.left(qsizetype(position))).size()) + 1;
}

// Called only for the two tile faults, so anything but TileRepeated is read as a missing tile.
// Tile 0 is the blank and gets its own sentence in each case, naming it as "the blank, 0".
QString TileRefusal(const LineReading& reading)
{
    if (reading.Fault == LineFault::TileRepeated)
        return reading.Tile == 0 ? GameLineWords::tr("The blank, 0, stands more than once on the board.")
                                 : GameLineWords::tr("Tile %1 stands more than once on the board.").arg(reading.Tile);
    return reading.Tile == 0 ? GameLineWords::tr("The blank, 0, is missing from the board.")
                             : GameLineWords::tr("Tile %1 is missing from the board.").arg(reading.Tile);
}

// Handles the four move faults Refusal passes here. UnknownLetter, BadRepeat and TooManyMoves each
// have a case; every other fault falls through to the sentence about a move that slides no tile,
// which names the move by number and letter rather than by position.
QString MoveRefusal(const QByteArray& utf8, const LineReading& reading)
{
    // Worked out once before the switch, since both positioned sentences need it; the others
    // ignore it.
    const int at = CharacterNumberOfByte(utf8, reading.Position);
    switch (reading.Fault) {
    // The unknown text is taken whole from the byte it starts at, so a character of several bytes
    // appears intact in the message, next to its number counted in characters.
    case LineFault::UnknownLetter:
        //: %1 is what the player wrote, %2 where it stands in the line, counted in characters from 1.
        return GameLineWords::tr("\u201C%1\u201D at character %2 is no move: the moves are the letters L, R, U and "
                                 "D, with a count when one repeats, such as R3.")
            .arg(CharacterAtByte(utf8, reading.Position))
            .arg(at);
    case LineFault::BadRepeat:
        return GameLineWords::tr("The count at character %1 is out of range: a move repeats 1 to 32767 times.").arg(at);
    // Needs no position: the fault is the line's length, not one place in it.
    case LineFault::TooManyMoves:
        return GameLineWords::tr("A game keeps at most 32767 moves, and this one has more.");
    default:
        break;
    }
    //: %2 is the move's letter as the line writes it: L, R, U or D, the English initials of the ways.
    return GameLineWords::tr("Move %1, %2, slides no tile: the blank is at that edge of the board.")
        .arg(reading.Move)
        .arg(QLatin1Char(reading.Letter));
}

// Built like MoveRefusal: BadTime, TimesNotClosed, TimesNotOnePerMove and TimesGoDown have cases.
// Any other fault falls through to the sentence about text after the times.
QString TimeRefusal(const QByteArray& utf8, const LineReading& reading)
{
    // As in MoveRefusal, computed before the switch; only BadTime and the closing sentence use it.
    const int at = CharacterNumberOfByte(utf8, reading.Position);
    switch (reading.Fault) {
    case LineFault::BadTime:
        return GameLineWords::tr("Character %1 is no part of a time: the times are whole milliseconds, such as "
                                 "[0 412 980].")
            .arg(at);
    case LineFault::TimesNotClosed:
        return GameLineWords::tr("The times have no closing bracket, ].");
    case LineFault::TimesNotOnePerMove:
        return GameLineWords::tr("The times do not match the moves: each move has one time.");
    case LineFault::TimesGoDown:
        return GameLineWords::tr("The time of move %1 is before the time of the move before it.").arg(reading.Move);
    default:
        break;
    }
    return GameLineWords::tr("\u201C%1\u201D at character %2 comes after the times, which end a game.")
        .arg(CharacterAtByte(utf8, reading.Position))
        .arg(at);
}

} // namespace

// Reading positions are byte offsets into the UTF-8 text that ReadGameLineText reads, so the same
// conversion is made here once and handed to every helper that turns a position into characters.
QString GameLineWords::Refusal(const QString& text, const LineReading& reading)
{
    const QByteArray utf8 = text.toUtf8();
    switch (reading.Fault) {
    // A reading without a fault gives an empty string, so a caller can pass any reading here
    // without checking it first.
    case LineFault::None:
        return QString();
    case LineFault::NoBoard:
        return tr("This is not a game. A game begins with its board, such as 1 2 3/4 5 6/7 8 0 with 0 for the "
                  "blank, or with its deal code, such as 4x4-K7Q2M9AB.");
    case LineFault::RowLengthsDiffer:
        // Row is the row the reading reports as differing; the first row sets the length the
        // others are held to.
        return tr("The board is not a rectangle: row %1 is not as long as the first.").arg(reading.Row);
    case LineFault::SizeOutOfRange:
        //: %1 and %2 are the columns and rows of the board as written.
        return tr("A board of %1 \u00D7 %2 cannot be played: the columns and the rows go from 3 to 10.")
            .arg(reading.Line.Cols)
            .arg(reading.Line.Rows);
    case LineFault::TileRepeated:
    case LineFault::TileMissing:
        return TileRefusal(reading);
    case LineFault::CannotBeSolved:
        return tr("This board cannot be solved: no moves put its tiles in order.");
    // A deal code standing in place of the board is refused in the deal-code dialog's own words,
    // given the same text and the code reading nested in this one.
    case LineFault::BadDealCode:
        return DealCodeWords::Refusal(text, reading.Code);
    case LineFault::UnknownLetter:
    case LineFault::BadRepeat:
    case LineFault::TooManyMoves:
    case LineFault::MoveOffBoard:
        return MoveRefusal(utf8, reading);
    // The five time faults break out of the switch to the call after it. Any fault value not
    // matched by a case also reaches TimeRefusal that way.
    case LineFault::BadTime:
    case LineFault::TimesNotClosed:
    case LineFault::TimesNotOnePerMove:
    case LineFault::TimesGoDown:
    case LineFault::TextAfterTimes:
        break;
    }
    return TimeRefusal(utf8, reading);
}

// The view points into `bytes`, which lives only until this function returns, so it must not
// outlive the call; the reading comes back by value.
LineReading ReadGameLineText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return ReadGameLine(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// Does nothing when the play does not allow copying. The line is written from the play's record,
// so the moves, and the times the header promises, come from what was played.
void CopyGameLine(GamePlay& play)
{
    if (play.Allowed().CopyGame)
        QGuiApplication::clipboard()->setText(QString::fromStdString(WriteGameLine(GameLineOf(play.Record()))));
}

void PasteGameLine(QWidget& owner, GamePlay& play, PlayerMessages& messages)
{
    // Pasting is gated by GameItems, not CopyGame, the flag that gates copying.
    if (!play.Allowed().GameItems)
        return;
    // The clipboard text is kept so the refusal can quote the player's own characters at the
    // position the reading names.
    const QString text = QGuiApplication::clipboard()->text();
    const LineReading reading = ReadGameLineText(text);
    // A line that does not read only shows the box; neither the game in play nor any window
    // changes.
    if (reading.Fault != LineFault::None)
        messages.Show(GameLineWords::Refusal(text, reading), AlertTitle(), MessageStyle::ExclamationOk);
    else if (reading.Line.Moves.empty())
        OpenGameLine(play, reading.Line);
    else
        ShowReplayOver(owner, ReplayGameOf(reading.Line), ReplayOpening::Watch);
}
