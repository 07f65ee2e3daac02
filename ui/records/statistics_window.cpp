// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/statistics_window.h"

#include "ui/layout/dialog_placement.h"
#include "ui/records/games_keeper.h"
#include "ui/records/games_list.h"
#include "ui/records/record_texts.h"
#include "ui/records/records.h"
#include "ui/records/solve_plot.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The plots show this many of the last solves, and the averages drawn over them need the solves
// before the first of them too.
constexpr std::size_t PlottedSolves = 100;
// Each count adds one running-average line, named "Average of N", to both plots; the largest, 12,
// is the one FillPlots adds to PlottedSolves when it works out how many games to fetch.
constexpr int PlottedAverages[] = {5, 12};

// The export path asker the window starts with: a save dialog opened in the documents folder on
// tilvane-games.csv, whose cancel gives an empty path and so no value, which makes Export do
// nothing.
std::optional<QString> AskPathInDialog(QWidget& window)
{
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          + QStringLiteral("/tilvane-games.csv");
    const QString path = QFileDialog::getSaveFileName(&window, StatisticsWindow::tr("Export Games"), start,
        StatisticsWindow::tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// A figure with no value yet, such as a mean before any solve, shows as an em dash rather than a
// number.
QString OrDash(const std::optional<double>& value, QString (*text)(double))
{
    return value ? text(*value) : QStringLiteral("\u2014");
}

QString TimeOrDash(const std::optional<double>& ms)
{
    // The captureless lambda converts to the plain function pointer OrDash takes.
    return OrDash(ms, [](double value) { return RecordTimeText(value); });
}

// `average` is false only for a single solve's count, as in the table's best-single row, and true
// for means and averages.
QString MovesOrDash(const std::optional<double>& moves, bool average)
{
    if (!moves)
        return QStringLiteral("\u2014");
    return RecordMovesText(*moves, average);
}

// Gives a line such as "All time: 3 solved, 1 assisted, 0 abandoned.", each count through %n so
// the translation picks the plural; the speed sentence is added only when the records hold a best
// speed.
QString CountsSentence(const QString& span, const SizeRecords& records)
{
    QString sentence = StatisticsWindow::tr("%1: %2, %3, %4.")
                           .arg(span, StatisticsWindow::tr("%n solved", nullptr, records.Solved),
                               StatisticsWindow::tr("%n assisted", nullptr, records.Assisted),
                               StatisticsWindow::tr("%n abandoned", nullptr, records.Abandoned));
    if (records.BestMovesPerSecond)
        sentence += QLatin1Char(' ')
                    + StatisticsWindow::tr("Best speed: %1 tiles a second.")
                          .arg(TilesPerSecondText(*records.BestMovesPerSecond));
    return sentence;
}

// One value a solve, with a gap until an average has enough solves behind it.
std::vector<double> RunningAverage(const std::vector<double>& values, int count, std::size_t shown)
{
    // Whatever means SlidingAverages gives are laid in from the right, so the newest mean always
    // lines up with the newest solve.
    std::vector<double> means = SlidingAverages(values, count);
    // Slots no mean reaches stay NaN, which SolvePlot leaves as a gap; if 7 solves are shown and 3
    // means come back, slots 4 to 6 get them and 0 to 3 stay gaps.
    std::vector<double> line(shown, std::numeric_limits<double>::quiet_NaN());
    // Stops at whichever runs out first; means older than the first shown solve are dropped.
    for (std::size_t i = 0; i < means.size() && i < shown; ++i)
        line[shown - 1 - i] = means[means.size() - 1 - i];
    return line;
}

QString PlotDescription(const QString& what, const std::vector<double>& values, QString (*text)(double))
{
    // No solves gives this sentence instead of a range, since minmax_element on an empty range
    // would give end iterators that cannot be read.
    if (values.empty())
        return StatisticsWindow::tr("No solves to show yet.");
    // Iterators to the smallest and largest value, read through below; for times 41 s, 38 s and 45
    // s the sentence says from 38 s to 45 s, the latest 45 s.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return StatisticsWindow::tr("%1 of the last %n solves, from %2 to %3; the latest %4.", nullptr, int(values.size()))
        .arg(what, text(*lowest), text(*highest), text(values.back()));
}

} // namespace

// AskExportPath starts as the dialog but is a member, so it can be swapped without changing
// Export.
StatisticsWindow::StatisticsWindow(GamesKeeper& keeper, QWidget* owner)
    : QWidget(owner, Qt::Window), Keeper(keeper), AskExportPath(AskPathInDialog)
{
    // Closing destroys the window, so the Escape key and the Close button both end it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Statistics"));

    SizeList = new QComboBox(this);
    auto* sizeCaption = new QLabel(tr("&Board size:"), this);
    sizeCaption->setBuddy(SizeList);
    DealCodeLine = new QLabel(this);
    // The deal code can be selected and copied, not only read.
    DealCodeLine->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* top = new QHBoxLayout;
    top->addWidget(sizeCaption);
    top->addWidget(SizeList);
    top->addStretch();
    top->addWidget(DealCodeLine);

    CountsLine = new QLabel(this);
    CountsLine->setWordWrap(true);
    RecordsTable = new QTableWidget(this);
    RecordsTable->setAccessibleName(tr("Records"));
    RecordsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RecordsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    RecordsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    RecordsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The table asks for room for all its rows, so the adjustSize in ShowInFront makes the window
    // tall enough to show them.
    RecordsTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    PlotsNote = new QLabel(tr("Assisted and abandoned games are left out of the plots and the averages."), this);
    PlotsNote->setWordWrap(true);
    // The lambdas fit the formatters into SolvePlot's std::function; the moves one passes false,
    // as for a single solve.
    TimesPlot = new SolvePlot(
        tr("Times"), [](double ms) { return AxisTimeText(ms); }, this);
    MovesPlot = new SolvePlot(
        tr("Moves"), [](double moves) { return RecordMovesText(moves, false); }, this);
    auto* plots = new QHBoxLayout;
    plots->addWidget(TimesPlot);
    plots->addWidget(MovesPlot);
    Games = new GamesList(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // An action-role button sits beside Close without closing the window.
    ExportButton = buttons->addButton(tr("&Export\u2026"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(ExportButton, &QPushButton::clicked, this, &StatisticsWindow::Export);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(CountsLine);
    layout->addWidget(RecordsTable);
    layout->addWidget(PlotsNote);
    // Stretch 1 hands the plots any spare height; the other rows keep their own.
    layout->addLayout(plots, 1);
    layout->addWidget(Games);
    layout->addWidget(buttons);

    // Picking a size redraws everything for it; FillSizes blocks this while it refills the list.
    connect(SizeList, &QComboBox::currentIndexChanged, this, &StatisticsWindow::ShowSize);
    connect(Games, &GamesList::Chosen, this, &StatisticsWindow::FetchForReplay);
    connect(&Keeper, &GamesKeeper::BookReady, this, &StatisticsWindow::FillSizes);
    // Only a failed export is reported; a written file shows nothing.
    connect(&Keeper, &GamesKeeper::Exported, this, [this](bool written, const QString& error) {
        if (!written)
            QMessageBox::warning(this, tr("Export Games"), tr("The games could not be exported: %1").arg(error));
    });
}

void StatisticsWindow::ShowInFront(QSize inPlay, const QString& dealCode)
{
    // Stored before FillSizes so it can put the size in play at the top.
    SizeInPlay = inPlay;
    DealCodeLine->setText(dealCode.isEmpty() ? QString() : tr("Board in play: %1").arg(dealCode));
    FillSizes();
    // A window that is up stays where the player put it; a new one comes up over the game.
    if (isHidden()) {
        adjustSize();
        CentreOnOwner(*this);
    }
    show();
    raise();
    activateWindow();
}

// The sizes played, the one in play first even before a game of it has ended.
void StatisticsWindow::FillSizes()
{
    // Without the blocker, clear and each addItem would call ShowSize again; instead it runs once
    // at the end.
    const QSignalBlocker quiet(SizeList);
    SizeList->clear();
    // An invalid size in play is not listed, so the list then holds only sizes the keeper knows.
    if (SizeInPlay.isValid())
        SizeList->addItem(SizeText(SizeInPlay.width(), SizeInPlay.height()), SizeInPlay);
    for (const auto& [cols, rows] : Keeper.Sizes())
        if (QSize(cols, rows) != SizeInPlay)
            SizeList->addItem(SizeText(cols, rows), QSize(cols, rows));
    // On an empty list there is no index 0, the current data is empty, and ShowSize returns at
    // once.
    SizeList->setCurrentIndex(0);
    ShowSize();
}

void StatisticsWindow::ShowSize()
{
    const QSize size = SizeList->currentData().toSize();
    if (!size.isValid())
        return;
    const SizeRecords allTime = Keeper.Records(size.width(), size.height(), RecordSpan::AllTime);
    const SizeRecords session = Keeper.Records(size.width(), size.height(), RecordSpan::Session);
    CountsLine->setText(
        CountsSentence(tr("All time"), allTime) + QLatin1Char('\n') + CountsSentence(tr("This session"), session));
    FillTable(allTime, session);
    FillPlots(size);
    // No limit: the list gets every game of the size.
    Games->Show(Keeper.LastGames(size.width(), size.height(), std::numeric_limits<std::size_t>::max()));
}

// A row a figure; the columns are time and moves, all time and this session.
void StatisticsWindow::FillTable(const SizeRecords& allTime, const SizeRecords& session)
{
    // clear drops the items and header labels, which are set again below.
    RecordsTable->clear();
    RecordsTable->setColumnCount(4);
    RecordsTable->setHorizontalHeaderLabels(
        {tr("Time, all time"), tr("Moves, all time"), tr("Time, this session"), tr("Moves, this session")});
    // Two rows, then two for each count in AverageCounts: with two counts, six rows.
    QStringList rowNames{tr("Best single"), tr("Mean")};
    for (const int count : AverageCounts)
        rowNames << tr("Best average of %1").arg(count) << tr("Current average of %1").arg(count);
    RecordsTable->setRowCount(int(rowNames.size()));
    RecordsTable->setVerticalHeaderLabels(rowNames);
    const auto fillColumns = [this](int row, int column, const std::optional<double>& ms,
                                 const std::optional<double>& moves, bool average) {
        RecordsTable->setItem(row, column, new QTableWidgetItem(TimeOrDash(ms)));
        RecordsTable->setItem(row, column + 1, new QTableWidgetItem(MovesOrDash(moves, average)));
    };
    // Turns the best-single optionals, whatever their number type, into the optional<double>
    // fillColumns takes.
    const auto toDouble = [](const auto& value) { return value ? std::optional<double>(*value) : std::nullopt; };
    // All time fills columns 0 and 1, this session 2 and 3.
    for (const auto& [records, column] : {std::pair{&allTime, 0}, std::pair{&session, 2}}) {
        fillColumns(0, column, toDouble(records->BestMs), toDouble(records->BestMoves), false);
        fillColumns(1, column, records->MeanMs, records->MeanMoves, true);
        for (std::size_t i = 0; i < AverageCounts.size(); ++i) {
            const AverageFigures& average = records->Averages[i];
            // Count i takes rows 2 + 2i and 3 + 2i: the second count gets rows 4 and 5.
            fillColumns(int(2 + 2 * i), column, average.BestMs, average.BestMoves, true);
            fillColumns(int(3 + 2 * i), column, average.CurrentMs, average.CurrentMoves, true);
        }
    }
    // Each cell has an item by now, because every row got both pairs of columns above.
    for (int row = 0; row < RecordsTable->rowCount(); ++row)
        for (int column = 0; column < RecordsTable->columnCount(); ++column)
            RecordsTable->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void StatisticsWindow::FillPlots(QSize size)
{
    // Enough of the latest games for the plotted solves and the averages' solves before them.
    const std::size_t needed = PlottedSolves + 12;
    std::vector<double> times;
    std::vector<double> moves;
    // Assisted and abandoned games are dropped only after fetching, so four times the 112 needed,
    // 448 games, are read; with more than that unsolved among them, fewer solves appear.
    for (const GameSummary& game : Keeper.LastGames(size.width(), size.height(), 4 * needed))
        if (game.Solved && !game.Assisted) {
            times.push_back(double(game.TotalMs));
            moves.push_back(double(game.MoveCount));
        }
    // At most 100, fewer when fewer plain solves were found.
    const std::size_t shown = std::min(times.size(), PlottedSolves);
    const auto lines = [shown](const std::vector<double>& values, const QString& name) {
        // The solves line is the last `shown` values; the averages are worked from all of them, so
        // their first slots can have solves before them.
        std::vector<PlotLine> plotted{{name, std::vector<double>(values.end() - std::ptrdiff_t(shown), values.end())}};
        for (const int count : PlottedAverages)
            plotted.push_back({tr("Average of %1").arg(count), RunningAverage(values, count, shown)});
        return plotted;
    };
    const std::vector<PlotLine> timeLines = lines(times, tr("Time"));
    const std::vector<PlotLine> moveLines = lines(moves, tr("Moves"));
    // A screen reader hears the range of the solves alone, not of the averages.
    TimesPlot->Show(timeLines,
        PlotDescription(tr("Times"), timeLines.front().Values, [](double ms) { return RecordTimeText(ms); }));
    MovesPlot->Show(moveLines, PlotDescription(tr("Moves"), moveLines.front().Values,
                                   [](double value) { return RecordMovesText(value, false); }));
}

void StatisticsWindow::FetchForReplay(const GameSummary& game, bool review)
{
    // The game is fetched by the size shown in the list and its end time.
    const QSize size = SizeList->currentData().toSize();
    Keeper.FetchGame(size.width(), size.height(), game.EndedUtcMs, this,
        [this, review](const std::optional<FinishedGame>& found) {
            if (found)
                emit ReplayChosen(*found, review);
            else
                QMessageBox::information(this, tr("Replay Game"),
                    tr("This game cannot be read back: your games database is not open."));
        });
}

void StatisticsWindow::Export()
{
    if (const std::optional<QString> path = AskExportPath(*this))
        Keeper.ExportCsv(*path);
}

// The book may have grown while the window stood behind the game's.
bool StatisticsWindow::event(QEvent* event)
{
    // Refreshed each time the window is activated, once the list has been filled; an empty list
    // has nothing to show yet.
    if (event->type() == QEvent::WindowActivate && SizeList->count() > 0)
        ShowSize();
    return QWidget::event(event);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes, and so destroys, the window; other keys go on to QWidget.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
