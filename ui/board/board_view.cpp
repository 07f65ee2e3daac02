// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/board_view.h"

#include "ui/board/tile_hover.h"
#include "ui/layout/fonts.h"
#include "ui/layout/twips.h"

#include <QApplication>
#include <QPushButton>

#include <cmath>

int SlideSteps(std::int16_t slideStep)
{
    // This is the number of frames in a slide: one cell's twips divided by the twips moved per
    // frame. Integer division drops any remainder.
    return CellTwips / slideStep;
}

// A screen reader names a tile by its number and where it stands: the player hears the board.
QString TileName(int tile, Cell at)
{
    //: A tile as a screen reader names it: its number, then its row and column counted from 1.
    return BoardView::tr("Tile %1, row %2, column %3").arg(tile).arg(at.Row).arg(at.Col);
}

QPointF SlideEnd(QPointF from, Step step)
{
    // A sideways slide keeps y exactly as it is. A vertical slide first rounds the starting y to a
    // whole twip, then adds the step's cells.
    if (step.Dx != 0)
        return {from.x() + step.Dx * CellTwips, from.y()};
    return {from.x(), std::nearbyint(from.y()) + step.Dy * CellTwips};
}

// The hover tracker is given the same button array, so the tile numbers it reports match the
// indices used here.
BoardView::BoardView(QWidget& area) : QObject(&area), Hover(new TileHover(area, TileButtons, this))
{
    const QFont tileFont = QApplication::font("QPushButton");
    for (int tile = 0; tile < int(TileButtons.size()); ++tile) {
        // Each button is indexed by its tile number. It starts hidden, 375 twips square at the
        // origin, until ShowTiles places it.
        auto* button = new QPushButton(QString::number(tile), &area);
        SetDesignedFont(button, tileFont);
        PlaceOnCellGrid(button);
        SetTwipsGeometry(button, 0, 0, 375, 375);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, tile] {
            // The Together guard on Slide lasts until every handler of the signal has returned.
            const TileSlide::Together together(Slide);
            emit TileClicked(tile);
        });
        TileButtons[std::size_t(tile)] = button;
    }
    connect(Hover, &TileHover::Entered, this, [this](int tile) {
        const TileSlide::Together together(Slide);
        emit TileHovered(tile);
    });
}

void BoardView::ShowTiles(const Game& g)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (const int tile = g.Board[row][col].TileNumber(); tile >= 0) {
                QPushButton* button = TileButtons[std::size_t(tile)];
                button->show();
                button->setAccessibleName(TileName(tile, Cell{std::int16_t(col), std::int16_t(row)}));
                SetTwipsLeft(button, col * CellTwips);
                SetTwipsTop(button, row * CellTwips + CellTwips);
            }
}

void BoardView::HideTiles()
{
    // Any running slide is finished before the buttons are hidden.
    Slide.Finish();
    for (QPushButton* button : TileButtons)
        button->hide();
}

void BoardView::SlideTile(int tile, Cell from, Cell to)
{
    QWidget* button = TileButtons[std::size_t(tile)];
    button->setAccessibleName(TileName(tile, to));
    const Step step{std::int16_t(to.Col - from.Col), std::int16_t(to.Row - from.Row)};
    // The end point is worked out from where the button stands now, not from `from`; only the step
    // between the two cells is used. The accessible name above already gives the destination
    // before the slide ends.
    Slide.Start(button, SlideEnd(TwipsGeometry(button).topLeft(), step), SlideSteps(SlideStep));
}

QPointF BoardView::TileTwips(int tile) const
{
    return TwipsGeometry(TileButtons[std::size_t(tile)]).topLeft();
}

StyledControls BoardView::ControlsToStyle() const
{
    StyledControls tiles;
    for (QPushButton* tile : TileButtons)
        tiles.push_back({tile, ControlPart::Tile});
    return tiles;
}
