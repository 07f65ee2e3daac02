// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/help_window.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The help as one page, a paragraph or a list per translatable text, so that a change to one
// sentence leaves the others' translations standing.
QString HelpPage()
{
    // Each translated text is wrapped whole in its tag, so markup inside a translation, such as
    // <b> or &gt;, reaches the browser as HTML.
    const auto heading = [](const QString& text) { return QStringLiteral("<h3>%1</h3>").arg(text); };
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text); };
    // The page is one HTML string built in reading order, headings before their paragraphs, and
    // set on the browser once.
    QString page;
    page += heading(HelpWindow::tr("The puzzle"));
    page += paragraph(
        HelpWindow::tr("Choose a board from the <b>Type</b> menu: a square of 3 to 10 tiles a side, or under "
                       "<b>Custom</b> any mix of 3 to 10 columns and rows. Slide the tiles back into order, 1, 2, 3 "
                       "and on, row by row from the top left, with the empty cell at the bottom right. Every deal "
                       "can be solved."));
    page += heading(HelpWindow::tr("Deal codes"));
    // The menu paths are written with &gt; because the page is HTML: a bare > could be read as the
    // end of a tag.
    page += paragraph(
        HelpWindow::tr("Every deal has a code, such as 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 "
                       "letters and digits. The same code deals the same board for everyone, on any computer and "
                       "in any later version of Tilvane, since the board comes from the code by a fixed generator, "
                       "the same in every version. <b>Edit &gt; Copy Deal Code</b> copies the code of the board in "
                       "play; send it to a friend, who deals the same board with <b>File &gt; Deal from Code</b>, "
                       "or by starting <i>tilvane --deal 4x4-K7Q2M9AB</i>. A board opened from a file has no "
                       "code."));
    page += heading(HelpWindow::tr("Games as a line of text"));
    page += paragraph(
        HelpWindow::tr("A whole game can be shared as one line of text, as speed players write games: the board it "
                       "started from, its rows separated by /, 0 for the empty cell, then the moves, then the time "
                       "of each move in milliseconds from the first, such as <i>1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 "
                       "980 1200 1311 1500]</i>. Each move is the letter of the way its tile slides into the empty "
                       "cell, as the <b>L</b>, <b>R</b>, <b>U</b> and <b>D</b> buttons name it: L slides the tile "
                       "right of the empty cell left into it, and R2 is two R moves. A deal code may stand in place "
                       "of the board, and the letters may run together, as in RRDLLU."));
    // A second paragraph under the same heading, as its own text, so either can change without the
    // other's translation going stale.
    page += paragraph(
        HelpWindow::tr("<b>Edit &gt; Copy Game</b> copies the game in play as such a line, and <b>Edit &gt; Paste "
                       "Game</b> opens the line on the clipboard: a board alone as a new game, a board with moves "
                       "as a replay. A line that cannot be read is refused with the reason."));
    page += heading(HelpWindow::tr("Playing"));
    page += paragraph(
        HelpWindow::tr("Click a tile in the empty cell's row or column to move the empty cell a step towards it. "
                       "The <b>L</b>, <b>R</b>, <b>U</b> and <b>D</b> buttons, and the arrow keys, slide the tile "
                       "beside the empty cell left, right, up or down into it. The window counts your moves."));
    // The three controls each get their own paragraph and text, the two after this one naming
    // their choice in bold the same way.
    page += paragraph(
        HelpWindow::tr("<b>Move &gt; Controls</b> holds three choices of how your hand moves tiles, each off at "
                       "first and kept for the next start. <b>Slide Whole Lines</b>: a click on any tile in the "
                       "empty cell's row or column slides it, and every tile between it and the empty cell, a cell "
                       "towards the empty cell in one motion. Each tile counts as a move, and <b>Undo</b> takes "
                       "them back one at a time."));
    page += paragraph(
        HelpWindow::tr("<b>Move Tiles by Hovering</b>: moving the pointer onto a tile in the empty cell's row or "
                       "column moves it as a click would, a whole line with the choice above. Nothing moves while "
                       "a menu or a box is open, while <b>AUTO</b> plays, or while another window is in front."));
    page += paragraph(
        HelpWindow::tr("<b>Arrow Keys Move the Blank</b>: an arrow key names the way the empty cell goes rather "
                       "than the way the tile slides, so Left slides the tile on the empty cell's left to the "
                       "right. The <b>L</b>, <b>R</b>, <b>U</b> and <b>D</b> buttons keep their meaning."));
    page += paragraph(
        HelpWindow::tr("<b>AUTO</b> lets the computer finish the board, one move at a time; <b>MANUAL</b> hands it "
                       "back. <b>Hint</b> makes the one move the computer would make next. <b>Undo</b> and "
                       "<b>Redo</b> take moves back and make them again, and <b>File &gt; Restart</b> goes back to "
                       "the board as it was dealt or opened."));
    page += paragraph(
        HelpWindow::tr("With <b>Move &gt; Short Solutions</b> checked, the computer follows a short plan: the fewest "
                       "moves on boards of up to 16 cells, and a plan worked out in stages on larger ones. While it "
                       "thinks, the window says WORKING!"));
    page += heading(HelpWindow::tr("How the board looks"));
    page += paragraph(
        HelpWindow::tr("<b>View &gt; Classic</b> draws the board as it always was, and <b>View &gt; Modern</b> with "
                       "rounded tiles after your desktop's light or dark colours. <b>View &gt; Colours</b> colours "
                       "the tiles: <b>Plain</b> leaves them alike, <b>By Row</b> gives each row its own colour, and "
                       "<b>Fringe</b> colours them by the groups the computer solves them in: each row from the "
                       "top but the last two, then the last two rows a column at a time from the left, then the "
                       "last 2 × 2. A tile keeps its colour wherever it goes, so the colours show where each "
                       "one belongs and what to solve next."));
    page += paragraph(
        HelpWindow::tr("<b>View &gt; Tiles</b> puts a picture on the tiles in place of their numbers: "
                       "<b>Picture</b> shows the picture chosen last; <b>Harbour</b>, <b>Hills</b> and "
                       "<b>Balloons</b> are drawn by Tilvane itself; and <b>Choose Picture\u2026</b> takes one "
                       "of your own, any image Tilvane can read, cut to the board's shape from its middle. With "
                       "<b>Show Numbers</b> checked, each tile keeps a small number in its corner. <b>Numbers</b> "
                       "gives the tiles their numbers back, as a picture that can no longer be read does by "
                       "itself, with a word in the status bar."));
    page += heading(HelpWindow::tr("Best"));
    page += paragraph(
        HelpWindow::tr("On boards of up to 16 cells, <b>Best</b> beside the move count is the fewest moves that "
                       "solve the board as it was dealt or opened: the number to beat. It shows \u201C...\u201D "
                       "while it is being worked out."));
    page += heading(HelpWindow::tr("Sound"));
    page += paragraph(
        HelpWindow::tr("A soft sound goes with each slide, one for a whole line of tiles, and a short chord with a "
                       "solved board. <b>View &gt; Sound</b> turns them off and on, and is remembered; starting "
                       "<i>tilvane --mute</i> plays without them this time only. Without a sound device the game "
                       "plays on in silence."));
    page += heading(HelpWindow::tr("Time and records"));
    page += paragraph(
        HelpWindow::tr("<b>Time</b> starts with your first move, not with the deal, so you may look at a new board "
                       "as long as you like, and stops on the move that solves it; the win box gives it to the "
                       "thousandth of a second, with your speed in tiles a second and any record you set. A "
                       "<b>*</b> by the time marks a game that <b>AUTO</b> or <b>Hint</b> helped, that was "
                       "restarted, or that was opened from a file or came back at the start: such a game counts "
                       "in no record."));
    page += paragraph(
        HelpWindow::tr("<b>File &gt; Statistics</b> shows, for each size you have played, your best time and fewest "
                       "moves, your best and current averages, all time and since Tilvane started, and plots of "
                       "your last 100 solves."));
    page += paragraph(
        HelpWindow::tr("<b>File &gt; Replay Game…</b> opens a saved game in a window of its own and plays it "
                       "again, move by move: step with ← and →, jump with Home, End or the slider, and "
                       "<b>Play</b> (Space) at your own pace, when the game kept its times, or at ½× to "
                       "4×. On boards of up to 16 cells, <b>Review</b> sets every move against the fewest "
                       "possible and lists the slips, the moves that took the goal further away, each costing two "
                       "moves; a click on one takes the replay there. On larger boards it plots a lower bound of the "
                       "moves left."));
    page += paragraph(
        HelpWindow::tr("The win box's <b>Replay</b> and <b>Review</b> do the same for the game just won, and so does "
                       "the list of games in <b>File &gt; Statistics</b> for any game kept."));
    page += heading(HelpWindow::tr("Keys"));
    // The keys go in a two-column table rather than paragraphs, so the key names line up down the
    // left.
    page += QStringLiteral("<table>");
    // The non-breaking spaces keep a gap between the key column and its description however narrow
    // the window is.
    const QString row = QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>");
    // The two-argument arg fills %1 and %2 in one pass, so a translation holding a % sign is not
    // substituted a second time.
    page += row.arg(HelpWindow::tr("Arrow keys"), HelpWindow::tr("Slide a tile into the empty cell"));
    page += row.arg(HelpWindow::tr("Ctrl+N"), HelpWindow::tr("A new deal of the size in play"));
    page += row.arg(HelpWindow::tr("Ctrl+C"), HelpWindow::tr("Copy the deal code of the board in play"));
    page += row.arg(HelpWindow::tr("Ctrl+Shift+C"), HelpWindow::tr("Copy the game in play as a line of text"));
    page += row.arg(HelpWindow::tr("Ctrl+Shift+V"), HelpWindow::tr("Open the game on the clipboard"));
    page += row.arg(HelpWindow::tr("Ctrl+T"), HelpWindow::tr("Statistics"));
    page += row.arg(HelpWindow::tr("Ctrl+Z"), HelpWindow::tr("Undo"));
    // Key names are translatable too, as languages write modifier keys differently.
    page += row.arg(HelpWindow::tr("Ctrl+Shift+Z, Ctrl+Y"), HelpWindow::tr("Redo"));
    page += row.arg(HelpWindow::tr("H"), HelpWindow::tr("Hint"));
    page += row.arg(HelpWindow::tr("F1"), HelpWindow::tr("This help"));
    page += row.arg(HelpWindow::tr("Ctrl+X, Ctrl+Q"), HelpWindow::tr("Exit, from any of the game's windows"));
    page += QStringLiteral("</table>");
    // Outside the table, so it reads as a note under it rather than as a row.
    page += paragraph(
        HelpWindow::tr("Alt and a menu's underlined letter open the menu; in a menu, the underlined letter or "
                       "digit chooses the item."));
    page += heading(HelpWindow::tr("Your games and settings"));
    page += paragraph(
        HelpWindow::tr("<b>File &gt; Save</b> keeps a game in a <i>.puz</i> file, and <b>File &gt; Open</b> or "
                       "opening the file from your file manager brings it back. Close the window in the middle of "
                       "a game and it is there again, moves and all, the next time you start Tilvane."));
    page += paragraph(
        HelpWindow::tr("Every game that ends is kept in <i>~/.local/share/tilvane/games.sqlite</i>, and your records "
                       "come from it: the best time and the fewest moves for each size, and the average of your "
                       "last 5, 12, 50 and 100 games, leaving out the best and worst of them. Games that <b>AUTO</b>, "
                       "<b>Hint</b> or <b>Restart</b> helped, and games left unfinished, are kept but count in no "
                       "record."));
    // The paths are written out in full under the home folder as the game names them, not looked
    // up here.
    page += paragraph(HelpWindow::tr("Settings are kept in <i>~/.config/tilvane/tilvane.conf</i>, the game in play in "
                                     "<i>~/.local/state/tilvane/kept-game.puz</i>, and the tables behind Best in "
                                     "<i>~/.cache/tilvane</i>, which can be deleted at any time. The manual page, "
                                     "<i>man tilvane</i>, tells the rest."));
    // Built anew on each call, so it is in the language the catalogue gives at that time.
    return page;
}

} // namespace

// A child of `owner` that is still a window of its own, so it closes with its owner's tree yet
// stands apart on screen. WA_DeleteOnClose deletes it on every close, so a pointer to it must not
// be used after that.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tilvane Help"));
    Text = new QTextBrowser(this);
    Text->setHtml(HelpPage());
    // A clicked link does not replace the help page in the browser.
    Text->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button's rejected signal closes the window, and the close deletes it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);
    // About 70 characters a line and 30 lines: the page reads without a long line across.
    const QFontMetrics metrics = Text->fontMetrics();
    // For example, a 7-pixel average character and 17-pixel line spacing give 504 × 510. This
    // sizes the whole window, button row and margins included, so the text area is a little
    // smaller.
    resize(metrics.averageCharWidth() * 72, metrics.lineSpacing() * 30);
    // Focus starts on the text, so the keyboard scrolls the page at once without a click.
    Text->setFocus();
}

// Show alone would leave a help window that is already open behind the main window. Raising and
// activating bring it forward with focus, whether it was just made or open already.
void HelpWindow::ShowInFront()
{
    show();
    raise();
    activateWindow();
}

// A plain QWidget, unlike a QDialog, has no Escape handling of its own, so Escape is turned into
// close here, which also deletes the window. Every other key goes on to the base class.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
