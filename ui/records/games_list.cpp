// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/records/games_list.h"

#include "ui/records/record_texts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Enough rows to choose among without the list pushing the records out of the window.
constexpr int RowsShown = 5;

// An unsolved game reads as abandoned whether or not it was helped; only a solved one is told
// apart as assisted or solved.
QString HowItEnded(const GameSummary& game)
{
    if (!game.Solved)
        return GamesList::tr("Abandoned");
    return game.Assisted ? GamesList::tr("Assisted") : GamesList::tr("Solved");
}

// Every cell is centred vertically on top of the horizontal alignment asked for; the table owns
// the item once setItem places it.
QTableWidgetItem* GameListItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

GamesList::GamesList(QWidget* parent) : QWidget(parent)
{
    // Four columns and no rows until Show fills them; editing is off, and one whole row is chosen
    // at a time.
    Table = new QTableWidget(0, 4, this);
    Table->setAccessibleName(tr("Games"));
    Table->setHorizontalHeaderLabels({tr("Ended"), tr("Time"), tr("Moves"), tr("Game")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab leaves the table for the buttons rather than walking its cells.
    Table->setTabKeyNavigation(false);
    const int rowHeight = Table->verticalHeader()->defaultSectionSize();
    // The header, five rows and the frame on both sides, so that RowsShown rows fit before the
    // list scrolls.
    Table->setMinimumHeight(
        Table->horizontalHeader()->sizeHint().height() + RowsShown * rowHeight + 2 * Table->frameWidth());

    ReplayButton = new QPushButton(tr("&Replay"), this);
    ReviewButton = new QPushButton(tr("Re&view"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ReplayButton);
    buttons->addWidget(ReviewButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Table, 1);
    layout->addLayout(buttons);

    connect(ReplayButton, &QPushButton::clicked, this, [this] { ChooseCurrent(false); });
    connect(ReviewButton, &QPushButton::clicked, this, [this] { ChooseCurrent(true); });
    // Enter or a double click on a row replays, as the Replay button does.
    connect(Table, &QTableWidget::cellActivated, this, [this] { ChooseCurrent(false); });
    connect(Table, &QTableWidget::itemSelectionChanged, this, &GamesList::EnableButtons);
    // Both buttons start disabled, since nothing is selected yet.
    EnableButtons();
}

void GamesList::Show(const std::vector<GameSummary>& games)
{
    // The row chosen before is remembered by its end time, or -1 when no row is current; Games
    // still holds the previous list here, a row each, so the index is in range.
    const int current = Table->currentRow();
    const std::int64_t chosen = current >= 0 ? Games[std::size_t(current)].EndedUtcMs : -1;
    // The book's oldest-first order is turned round so that row 0 is the newest game.
    Games.assign(games.rbegin(), games.rend());
    // Cleared first so that no row of the old list stays selected under the new games.
    Table->clearSelection();
    Table->setRowCount(int(Games.size()));
    const QLocale locale;
    for (int row = 0; row < int(Games.size()); ++row) {
        const GameSummary& game = Games[std::size_t(row)];
        const QDateTime ended = QDateTime::fromMSecsSinceEpoch(game.EndedUtcMs);
        Table->setItem(row, 0, GameListItem(locale.toString(ended, QLocale::ShortFormat), Qt::AlignLeft));
        Table->setItem(row, 1, GameListItem(RecordTimeText(game.TotalMs), Qt::AlignRight));
        Table->setItem(row, 2, GameListItem(RecordMovesText(game.MoveCount, false), Qt::AlignRight));
        Table->setItem(row, 3, GameListItem(HowItEnded(game), Qt::AlignLeft));
    }
    // The same game is found again by its end time wherever it now sits, one row lower when a
    // newer game came in; when none matches, nothing is selected.
    const auto again = std::find_if(Games.begin(), Games.end(),
        [chosen](const GameSummary& game) { return game.EndedUtcMs == chosen; });
    if (again != Games.end())
        Table->selectRow(int(again - Games.begin()));
    EnableButtons();
}

void GamesList::ChooseCurrent(bool review)
{
    // A current row can outlast the selection, after clearSelection for one, so it counts only
    // while it is also selected.
    const int row = Table->currentRow();
    if (row >= 0 && Table->selectionModel()->isRowSelected(row))
        emit Chosen(Games[std::size_t(row)], review);
}

void GamesList::EnableButtons()
{
    // With single whole-row selection, any selected item means exactly one row.
    const bool one = !Table->selectedItems().isEmpty();
    ReplayButton->setEnabled(one);
    ReviewButton->setEnabled(one);
}
