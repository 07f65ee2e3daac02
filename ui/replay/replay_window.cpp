// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/replay/replay_window.h"

#include "core/board.h"
#include "ui/play/game_clock.h"
#include "ui/records/solve_plot.h"
#include "ui/replay/replay_board.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// At 1x the replay makes four moves a second; a slide takes about half of that.
constexpr int ReplayMoveMs = 250;
// Slides shorten with the rate, ReplaySlideMs divided by it, so at 4x a slide takes 30 ms and
// still fits in the 62 ms between moves.
constexpr int ReplaySlideMs = 120;
// How often the review's progress is read from its thread.
constexpr int ReviewPollMs = 100;

// The rates the speed list offers besides the player's own pace, which it holds as 0.
constexpr double ReplayRates[] = {0.5, 1.0, 2.0, 4.0};

// Slides the tile on the `way` side of the blank into it: returns the cell the tile came from, the
// blank's cell from now on, or -1 when no tile stands there.
int SlideReplayTile(std::vector<int>& cells, int cols, int rows, SlideWay way)
{
    // The blank is the one cell holding 0; SlidingCell then finds the tile on the `way` side of
    // it, or gives -1 at the edge.
    const int blank = int(std::find(cells.begin(), cells.end(), 0) - cells.begin());
    const int from = SlidingCell(cols, rows, blank, way);
    // The swap puts the tile in the blank, so the blank ends where the tile was and the next move
    // starts from there.
    if (from >= 0)
        std::swap(cells[std::size_t(from)], cells[std::size_t(blank)]);
    return from;
}

// The moves as far as each has a tile to slide: a game from a file the window is given as it is.
void DropMovesOffTheBoard(ReplayGame& game)
{
    // The moves are played on a copy, so the game's own start board is left as it was.
    std::vector<int> cells = game.Cells;
    for (std::size_t i = 0; i < game.Moves.size(); ++i)
        if (SlideReplayTile(cells, game.Cols, game.Rows, game.Moves[i]) < 0) {
            game.Moves.resize(i);
            break;
        }
    // Times stay only when there is one for each kept move: with 10 moves and 10 times cut to 7
    // moves, 7 times stay; with 10 moves and only 8 times, none do.
    if (game.TimesMs.size() != game.Moves.size())
        game.TimesMs.resize(game.TimesMs.size() < game.Moves.size() ? 0 : game.Moves.size());
}

QString ReplayRateText(double rate)
{
    // Half is shown with a fraction sign; the other rates come out as 1×, 2× and 4×.
    if (rate == 0.5)
        return ReplayWindow::tr("\u00BD\u00D7");
    return ReplayWindow::tr("%1\u00D7").arg(rate);
}

QString MovesCounted(int count)
{
    return count == 1 ? ReplayWindow::tr("%n move", nullptr, count) : ReplayWindow::tr("%n moves", nullptr, count);
}

// The moves made, and those still needed when the game stopped short of the goal.
QString MovesMade(const GameReview& review)
{
    const QString moves = MovesCounted(review.Moves);
    // The last entry is the count left at the final position, so MovesLeft must hold at least one
    // position.
    const int left = review.MovesLeft.back();
    // Without an exact review the count left is only a bound, so just the moves made are told.
    if (!review.Exact || left == 0)
        return moves;
    return ReplayWindow::tr("%1, and %2 more at the fewest to finish").arg(moves).arg(left);
}

QString ReviewSummary(const GameReview& review)
{
    const QString moves = MovesMade(review);
    if (!review.Exact)
        return ReplayWindow::tr("%1; the fewest possible was at least %2.").arg(moves).arg(review.Fewest);
    if (review.Slips.empty())
        return ReplayWindow::tr("%1; the fewest possible was %2; no slips.").arg(moves).arg(review.Fewest);
    const int slips = int(review.Slips.size());
    const QString slipsText = slips == 1 ? ReplayWindow::tr("%n slip costs", nullptr, slips)
                                         : ReplayWindow::tr("%n slips cost", nullptr, slips);
    //: Each slip takes the goal a move further away, and another move brings it back.
    return ReplayWindow::tr("%1; the fewest possible was %2; %3 %4 (each slip costs 2: one move away from the goal "
                            "and one back).")
        .arg(moves)
        .arg(review.Fewest)
        .arg(slipsText, MovesCounted(review.ExtraMoves));
}

QString SlipText(const ReviewSlip& slip)
{
    // A Better of 0 marks a slip made after the board was already solved, with no better move to
    // name.
    if (slip.Better == 0)
        return ReplayWindow::tr("Move %1: %2, after the board was solved, cost %3")
            .arg(slip.MoveNumber)
            .arg(QLatin1Char(slip.Played))
            .arg(slip.Cost);
    return ReplayWindow::tr("Move %1: %2, better %3, cost %4")
        .arg(slip.MoveNumber)
        .arg(QLatin1Char(slip.Played))
        .arg(QLatin1Char(slip.Better))
        .arg(slip.Cost);
}

QString ReviewRefusalText(const GameCheck& check)
{
    // Refusals are grouped by what the player can be told: the three about the start board share
    // one message, and the two about a move name its number.
    switch (check.Refusal) {
    case ReviewRefusal::BadSize:
    case ReviewRefusal::NotAPermutation:
    case ReviewRefusal::Unsolvable:
        return ReplayWindow::tr("This game cannot be reviewed: its start board is not one the game can solve.");
    case ReviewRefusal::UnknownLetter:
    case ReviewRefusal::OffTheBoard:
        return ReplayWindow::tr("This game cannot be reviewed: move %1 has no tile to slide.").arg(check.Move);
    case ReviewRefusal::None:
        break;
    }
    return QString();
}

PlayedGame PlayedGameOf(const ReplayGame& game)
{
    // The review takes each move as a letter, so the ways are turned back into the letters
    // LetterOf gives.
    PlayedGame played{game.Cols, game.Rows, game.Cells, {}};
    for (const SlideWay way : game.Moves)
        played.Moves += LetterOf(way);
    return played;
}

} // namespace

ReplayWindow::ReplayWindow(ReplayGame game, std::filesystem::path cacheFolder, QWidget* owner)
    : QWidget(owner, Qt::Window), Game(std::move(game)), CacheFolder(std::move(cacheFolder))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Replay Game"));
    // Moves with no tile to slide are dropped before anything else reads Game, so the slider
    // range, the speed list and every step below meet only moves that can be played.
    DropMovesOffTheBoard(Game);
    Cells = Game.Cells;

    Board = new ReplayBoard(Game.Cols, Game.Rows, this);
    MoveLine = new QLabel(this);
    TimeLine = new QLabel(this);
    auto* lines = new QHBoxLayout;
    lines->addWidget(MoveLine);
    lines->addStretch();
    lines->addWidget(TimeLine);

    auto* replay = new QVBoxLayout;
    replay->addWidget(Board, 1);
    replay->addLayout(lines);
    replay->addLayout(MakeReplayControls());

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(replay, 1);
    layout->addLayout(MakeReviewPart(), 1);

    // The board starts at the start position; ShowStep needs the slider and buttons that
    // MakeReplayControls made above.
    Board->ShowCells(Cells);
    ShowStep();
}

void ReplayWindow::ShowInLook(Look look, const ModernColours& colours)
{
    Board->SetLook(look, colours);
}

ReplayWindow::~ReplayWindow()
{
    // Setting the cancel flag before joining lets a review still running stop at its next check
    // instead of running to the end while the window waits.
    CancelReview();
    JoinReview();
}

QLayout* ReplayWindow::MakeReplayControls()
{
    const int moves = int(Game.Moves.size());
    MoveSlider = new QSlider(Qt::Horizontal, this);
    MoveSlider->setRange(0, moves);
    MoveSlider->setAccessibleName(tr("Move"));
    // Dragging the slider stops playing and shows that step at once; ShowStep sets the slider with
    // its signals blocked, so its own changes do not come here.
    connect(MoveSlider, &QSlider::valueChanged, this, [this](int step) {
        StopPlaying();
        GoTo(step);
    });

    const auto button = [this](const QString& text, const QString& name) {
        auto* made = new QPushButton(text, this);
        made->setAccessibleName(name);
        // With auto-default off, Enter does not press whichever button has the focus.
        made->setAutoDefault(false);
        return made;
    };
    StartButton = button(tr("|\u25C0"), tr("To the start"));
    BackButton = button(tr("\u25C0"), tr("Step back"));
    PlayButton = button(tr("Play"), tr("Play"));
    ForwardButton = button(tr("\u25B6"), tr("Step forward"));
    EndButton = button(tr("\u25B6|"), tr("To the end"));
    // The keys belong to the whole window, so that they step the replay wherever the focus stands,
    // and act at once: a button's own shortcut would click it only after showing it pressed. A
    // button that is off ignores the click.
    const auto pressedBy = [this](QPushButton* pressed, Qt::Key key) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, pressed, &QPushButton::click);
    };
    pressedBy(StartButton, Qt::Key_Home);
    pressedBy(BackButton, Qt::Key_Left);
    pressedBy(PlayButton, Qt::Key_Space);
    pressedBy(ForwardButton, Qt::Key_Right);
    pressedBy(EndButton, Qt::Key_End);
    connect(StartButton, &QPushButton::clicked, this, [this] {
        StopPlaying();
        GoTo(0);
    });
    connect(BackButton, &QPushButton::clicked, this, [this] {
        StopPlaying();
        StepBack();
    });
    connect(PlayButton, &QPushButton::clicked, this, &ReplayWindow::TogglePlay);
    connect(ForwardButton, &QPushButton::clicked, this, [this] {
        StopPlaying();
        StepForward();
    });
    connect(EndButton, &QPushButton::clicked, this, [this] {
        StopPlaying();
        GoTo(int(Game.Moves.size()));
    });

    SpeedList = new QComboBox(this);
    // The player's pace, held as rate 0, is listed first and chosen only when there is a time for
    // each move; without it index 1 picks 1×, as the list then starts at ½×.
    if (!Game.TimesMs.empty())
        SpeedList->addItem(tr("Player's pace"), 0.0);
    for (const double rate : ReplayRates)
        SpeedList->addItem(ReplayRateText(rate), rate);
    SpeedList->setCurrentIndex(Game.TimesMs.empty() ? 1 : 0);
    auto* speedCaption = new QLabel(tr("Sp&eed:"), this);
    speedCaption->setBuddy(SpeedList);

    PlayTimer = new QTimer(this);
    // Single-shot: each move starts the timer again with its own delay, since at the player's pace
    // every gap has its own length.
    PlayTimer->setSingleShot(true);
    connect(PlayTimer, &QTimer::timeout, this, &ReplayWindow::PlayNextMove);

    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(StartButton), static_cast<QWidget*>(BackButton),
             static_cast<QWidget*>(PlayButton), static_cast<QWidget*>(ForwardButton), static_cast<QWidget*>(EndButton)})
        buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(speedCaption);
    buttons->addWidget(SpeedList);
    auto* controls = new QVBoxLayout;
    controls->addWidget(MoveSlider);
    controls->addLayout(buttons);
    return controls;
}

QLayout* ReplayWindow::MakeReviewPart()
{
    ReviewButton = new QPushButton(tr("&Review"), this);
    ReviewButton->setAutoDefault(false);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setAutoDefault(false);
    // Cancel and the progress bar stay hidden until a review runs; ReviewFinished hides them
    // again.
    CancelButton->hide();
    ReviewProgressBar = new QProgressBar(this);
    ReviewProgressBar->setAccessibleName(tr("Positions reviewed"));
    ReviewProgressBar->hide();
    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(ReviewPollMs);
    connect(ProgressTimer, &QTimer::timeout, this, &ReplayWindow::ShowReviewProgress);
    connect(ReviewButton, &QPushButton::clicked, this, &ReplayWindow::StartReview);
    connect(CancelButton, &QPushButton::clicked, this, &ReplayWindow::CancelReview);

    SummaryLine = new QLabel(this);
    SummaryLine->setWordWrap(true);
    SummaryLine->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SlipList = new QListWidget(this);
    SlipList->setAccessibleName(tr("Slips"));
    SlipList->hide();
    const auto goToSlip = [this](QListWidgetItem* item) {
        StopPlaying();
        // Each slip item carries its move number, and choosing it goes to the step of that number.
        GoTo(item->data(Qt::UserRole).toInt());
    };
    connect(SlipList, &QListWidget::itemClicked, this, goToSlip);
    connect(SlipList, &QListWidget::itemActivated, this, goToSlip);
    MovesLeftPlot = new SolvePlot(
        tr("Moves left"), [](double moves) { return QString::number(moves, 'g', 4); }, this);
    MovesLeftPlot->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(ReviewButton);
    top->addWidget(ReviewProgressBar, 1);
    top->addWidget(CancelButton);
    auto* review = new QVBoxLayout;
    review->addLayout(top);
    review->addWidget(SummaryLine);
    review->addWidget(SlipList, 1);
    review->addWidget(MovesLeftPlot, 2);
    review->addStretch();
    return review;
}

void ReplayWindow::GoTo(int step)
{
    // A jump is shown at once: a slide of many tiles would only blur.
    step = std::clamp(step, 0, int(Game.Moves.size()));
    // The position is rebuilt from the start board with the moves before `step` played and no
    // animation, so a jump of any length lands on the board that stepping would reach.
    Cells = Game.Cells;
    for (int i = 0; i < step; ++i)
        SlideReplayTile(Cells, Game.Cols, Game.Rows, Game.Moves[std::size_t(i)]);
    Step = step;
    Board->ShowCells(Cells);
    ShowStep();
}

void ReplayWindow::StepForward()
{
    if (Step >= int(Game.Moves.size()))
        return;
    // The blank before the move is where the tile lands, and SlideReplayTile returns the cell the
    // tile came from; the board slides it between the two.
    const int blank = int(std::find(Cells.begin(), Cells.end(), 0) - Cells.begin());
    const int from = SlideReplayTile(Cells, Game.Cols, Game.Rows, Game.Moves[std::size_t(Step)]);
    ++Step;
    Board->SlideInto(Cells, from, blank, SlideMs());
    ShowStep();
}

void ReplayWindow::StepBack()
{
    if (Step <= 0)
        return;
    const int blank = int(std::find(Cells.begin(), Cells.end(), 0) - Cells.begin());
    // Stepping back plays the last shown move's opposite way, so the tile that slid goes back to
    // the cell it came from.
    const int from = SlideReplayTile(Cells, Game.Cols, Game.Rows, OppositeWay(Game.Moves[std::size_t(Step - 1)]));
    --Step;
    Board->SlideInto(Cells, from, blank, SlideMs());
    ShowStep();
}

void ReplayWindow::ShowStep()
{
    const int moves = int(Game.Moves.size());
    const QString where = tr("Move %1 of %2").arg(Step).arg(moves);
    MoveLine->setText(where);
    Board->setAccessibleDescription(where);
    const bool known = !Game.TimesMs.empty();
    // The time shown is the clock at the last move shown; at the start it reads zero, and with no
    // times a dash is shown.
    const std::uint32_t ms = known && Step > 0 ? Game.TimesMs[std::size_t(Step - 1)] : 0;
    TimeLine->setText(tr("Time: %1").arg(known ? GameClock::FinalText(ms) : QStringLiteral("\u2014")));
    // Blocked so that matching the slider to the step does not run its handler, which would stop
    // playing and call GoTo again.
    const QSignalBlocker quiet(MoveSlider);
    MoveSlider->setValue(Step);
    StartButton->setEnabled(Step > 0);
    BackButton->setEnabled(Step > 0);
    ForwardButton->setEnabled(Step < moves);
    EndButton->setEnabled(Step < moves);
    PlayButton->setEnabled(moves > 0);
}

void ReplayWindow::TogglePlay()
{
    if (Playing)
        return StopPlaying();
    // Play at the end starts over from the start.
    if (Step >= int(Game.Moves.size()))
        GoTo(0);
    Playing = true;
    PlayButton->setText(tr("Pause"));
    PlayButton->setAccessibleName(tr("Pause"));
    PlayTimer->start(NextMoveDelay());
}

void ReplayWindow::StopPlaying()
{
    if (!Playing)
        return;
    Playing = false;
    PlayTimer->stop();
    PlayButton->setText(tr("Play"));
    PlayButton->setAccessibleName(tr("Play"));
}

void ReplayWindow::PlayNextMove()
{
    StepForward();
    // Playing stops once the last move has been shown.
    if (Step >= int(Game.Moves.size()))
        return StopPlaying();
    PlayTimer->start(NextMoveDelay());
}

// At the player's pace the next move comes after the gap the clock recorded before it; the first
// move is at once, as the clock starts with it.
int ReplayWindow::NextMoveDelay() const
{
    const double rate = Rate();
    // At a fixed rate the wait is 250 ms divided by the rate: 500 at ½× and 62 at 4×; a rate of 0
    // with no times counts as ½×.
    if (rate > 0 || Game.TimesMs.empty())
        return int(ReplayMoveMs / std::max(rate, 0.5));
    // Past the last recorded time there is no gap to take, so the move comes at once.
    if (Step == 0 || Step >= int(Game.TimesMs.size()))
        return 0;
    // The wait is the clock at the next move, index Step, less the clock at the one just shown:
    // times of 1200 and 1750 give 550 ms.
    return int(Game.TimesMs[std::size_t(Step)] - Game.TimesMs[std::size_t(Step - 1)]);
}

int ReplayWindow::SlideMs() const
{
    const double rate = Rate();
    // At the player's pace a slide keeps its 1× length.
    return rate > 0 ? int(ReplaySlideMs / rate) : ReplaySlideMs;
}

double ReplayWindow::Rate() const
{
    // The item's data is 0 for the player's pace, otherwise the rate itself.
    return SpeedList->currentData().toDouble();
}

void ReplayWindow::StartReview()
{
    // An earlier worker has finished by now, but it must still be joined before a new thread is
    // assigned to ReviewWorker, as assigning to a joinable std::thread ends the program.
    JoinReview();
    const PlayedGame played = PlayedGameOf(Game);
    // A game the review cannot take is refused with its reason, and no thread is started.
    if (const GameCheck check = CheckPlayedGame(played); check.Refusal != ReviewRefusal::None) {
        SummaryLine->setText(ReviewRefusalText(check));
        return;
    }
    ReviewCancel = false;
    ReviewedPositions = 0;
    // One position for the start and one after each move, so 30 moves make 31; the worker's
    // progress calls may replace the total.
    PositionsToReview = int(Game.Moves.size()) + 1;
    ReviewButton->setEnabled(false);
    CancelButton->show();
    ReviewProgressBar->setRange(0, PositionsToReview);
    ReviewProgressBar->setValue(0);
    ReviewProgressBar->show();
    SummaryLine->setText(tr("Reviewing\u2026"));
    ProgressTimer->start();
    // The worker takes its own copy of `played`; it reports back only through the progress fields,
    // which ProgressTimer reads, and the queued call at its end.
    ReviewWorker = std::thread([this, played] {
        GameReview review;
        // The review stays Cancelled unless it runs: when the exact tables are needed and loading
        // them does not come back Ready, nothing more is done.
        review.Outcome = ReviewOutcome::Cancelled;
        const bool exact = ReviewIsExact(played.Cols, played.Rows);
        // Only an exact review needs the shortest-solution tables; otherwise ReviewGame starts at
        // once.
        if (!exact || LoadShortestTables(Tables, played.Cols, played.Rows, CacheFolder, ReviewCancel).Ready)
            review = ReviewGame(played, Tables, ReviewCancel, [this](int done, int total) {
                PositionsToReview = total;
                ReviewedPositions = done;
            });
        // A window closed meanwhile joins this thread before it goes, so `this` outlives the call.
        QMetaObject::invokeMethod(
            this, [this, review = std::move(review)]() mutable { ReviewFinished(std::move(review)); },
            Qt::QueuedConnection);
    });
}

void ReplayWindow::CancelReview()
{
    ReviewCancel = true;
}

void ReplayWindow::ShowReviewProgress()
{
    // The maximum is set again each time, as the worker may have changed the total.
    ReviewProgressBar->setMaximum(PositionsToReview);
    ReviewProgressBar->setValue(ReviewedPositions);
}

void ReplayWindow::ReviewFinished(GameReview review)
{
    // This runs on the window's thread through the queued call; the worker has already sent its
    // result, so the join does not wait long.
    JoinReview();
    ProgressTimer->stop();
    CancelButton->hide();
    ReviewProgressBar->hide();
    ReviewButton->setEnabled(true);
    // Any outcome but Reviewed is reported as cancelled.
    if (review.Outcome != ReviewOutcome::Reviewed) {
        SummaryLine->setText(tr("The review was cancelled."));
        return;
    }
    ShowReview(review);
}

void ReplayWindow::ShowReview(const GameReview& review)
{
    const QString summary = ReviewSummary(review);
    SummaryLine->setText(summary);
    SlipList->clear();
    for (const ReviewSlip& slip : review.Slips) {
        auto* item = new QListWidgetItem(SlipText(slip), SlipList);
        item->setData(Qt::UserRole, slip.MoveNumber);
    }
    // The slips are listed in any case, but the list is shown only for an exact review.
    SlipList->setVisible(review.Exact);
    std::vector<double> left(review.MovesLeft.begin(), review.MovesLeft.end());
    std::vector<PlotLine> lines;
    if (review.Exact) {
        std::vector<double> ideal(left.size());
        // The ideal line falls by one a move from the fewest to zero: with Fewest 3 over 6
        // positions it reads 3, 2, 1, 0, 0, 0.
        for (std::size_t i = 0; i < ideal.size(); ++i)
            ideal[i] = std::max(0.0, double(review.Fewest) - double(i));
        lines = {{tr("Fewest left"), std::move(left)}, {tr("Ideal"), std::move(ideal)}};
    } else {
        // Without exact tables the counts left are only a lower bound, plotted alone.
        lines = {{tr("Lower bound"), std::move(left)}};
    }
    MovesLeftPlot->Show(std::move(lines), summary);
    MovesLeftPlot->show();
}

void ReplayWindow::JoinReview()
{
    // Only a thread that is running or has run is joined; with no review, or one already joined,
    // this returns at once.
    if (!ReviewWorker.joinable())
        return;
    ReviewWorker.join();
}

// Closing stops the review at once rather than waiting on a search nobody will see.
void ReplayWindow::closeEvent(QCloseEvent* event)
{
    // Cancel and join as the destructor does; the destructor that WA_DeleteOnClose then brings
    // finds nothing left to join.
    StopPlaying();
    CancelReview();
    JoinReview();
    QWidget::closeEvent(event);
}

void ReplayWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window as its close box would.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
