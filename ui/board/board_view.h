// SPDX-License-Identifier: GPL-3.0-or-later
// BoardView, the board on screen: a button for each tile, placed by twips at the window's scale,
// and the slide that draws each move.
#pragma once

// Qt's header first: moc fails to parse the standard <concepts> when the game record's headers
// bring it in before Qt's do.
#include <QObject>

#include "core/game.h"
#include "ui/board/slide_speeds.h"
#include "ui/board/styled_control.h"
#include "ui/board/tile_slide.h"

#include <QPointF>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>

class QPushButton;
class QWidget;
class TileHover;

// How many steps of `slideStep` twips carry a tile over one cell. Every Speed divides the cell.
int SlideSteps(std::int16_t slideStep);

// The accessible name of tile `tile` standing at `at`: "Tile 7, row 2, column 3".
QString TileName(int tile, Cell at);

// Where a tile standing at `from` (in twips) ends a slide of one cell the given way. The top edge
// is carried in whole twips, rounded half to even; the left edge as it is.
QPointF SlideEnd(QPointF from, Step step);

class BoardView : public QObject {
    Q_OBJECT

public:
    // The tiles are made in `area`, hidden, each captioned with its number.
    explicit BoardView(QWidget& area);

    // Shows the board's tiles on their cells; every other tile is hidden.
    void ShowTiles(const Game& g);
    // A slide still being drawn ends first, so that no tile moves after the board goes.
    void HideTiles();

    // Draws the tile's slide from its cell to the next, in steps of the chosen speed.
    void SlideTile(int tile, Cell from, Cell to);
    void SetSlideStep(std::int16_t twips) { SlideStep = twips; }
    std::int16_t SlideStepTwips() const { return SlideStep; }

    // Where the tile stands once its slide is drawn, in twips: never a value rounded to pixels.
    QPointF TileTwips(int tile) const;

    // The tiles, for the look to draw, in the order of their numbers.
    StyledControls ControlsToStyle() const;

    // How long each slide step lasts on screen; zero shows every slide at its end at once.
    void SetStepHold(std::chrono::microseconds hold) { Slide.SetStepHold(hold); }

    // The slide being drawn, which whatever must not show before its end waits for: the move
    // count, the message boxes, the window's layout.
    TileSlide& SlideToWaitFor() { return Slide; }
    // The window closes: the slide ends at its cell.
    void FinishSlide() { Slide.Finish(); }

signals:
    // Every move that a tile's click or the pointer entering it makes slides in one motion: a line
    // of tiles moves together.
    void TileClicked(int tile);
    void TileHovered(int tile);

private:
    friend struct WidgetProbe;

    // Every move's slide goes through it.
    TileSlide Slide;
    TileHover* Hover = nullptr;
    // TileButtons[k] shows tile k.
    std::array<QPushButton*, 100> TileButtons{};
    std::int16_t SlideStep = DefaultSlideStep;
};
