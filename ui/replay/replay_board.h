// SPDX-License-Identifier: GPL-3.0-or-later
// ReplayBoard, the Replay window's board: the tiles of one position, the last moved one sliding
// into its cell, drawn in the look the game is played in.
#pragma once

#include "ui/looks/board_look.h"
#include "ui/looks/modern_style.h"

#include <QWidget>

#include <vector>

class QPainter;
class QVariantAnimation;

class ReplayBoard : public QWidget {
    Q_OBJECT

public:
    ReplayBoard(int cols, int rows, QWidget* parent);

    // Classic's bevelled grey tiles on blue, or Modern's in its colours; Classic until told.
    void SetLook(Look look, const ModernColours& colours);

    // Shows the cells (row order, 0 for the blank) at once.
    void ShowCells(const std::vector<int>& cells);
    // Shows the cells with the tile now at cell `to` sliding there from cell `from` over `ms`.
    void SlideInto(const std::vector<int>& cells, int from, int to, int ms);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend struct WidgetProbe;

    QRectF CellRect(int cell, double side, QPointF origin) const;
    void DrawTile(QPainter& painter, const QRectF& place, double side, int tile) const;

    int Cols;
    int Rows;
    Look Drawn = Look::Classic;
    ModernColours ModernLook;
    std::vector<int> Cells;
    // The sliding tile's cells, and how far it has come from one to the other (1 when at rest).
    int SlideFrom = -1;
    int SlideTo = -1;
    double SlideDone = 1.0;
    QVariantAnimation* Slide = nullptr;
};
