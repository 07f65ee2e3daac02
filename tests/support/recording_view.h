// SPDX-License-Identifier: GPL-3.0-or-later
// A window-less view for tests and tools: it keeps where each tile was last reported, and counts
// every event. It allocates nothing after construction.
#pragma once

#include "core/game.h"
#include "core/view.h"

#include <array>
#include <cstdint>

class RecordingView : public GameView {
public:
    void BoardLeaving() override { ++Leavings; }
    void BoardLaidOut(int cols, int rows) override
    {
        ++Layouts;
        LaidOutCols = cols;
        LaidOutRows = rows;
    }
    void DealStarted() override
    {
        SizeLabelVisible = false;
        PlayControlsVisible = false;
    }
    void WorkStarted() override
    {
        WorkingNoticeVisible = true;
        ++WorkingNoticeShows;
    }
    void WorkFinished() override { WorkingNoticeVisible = false; }
    void TileMoved(int tile, Cell from, Cell to, std::int16_t moveCount) override
    {
        ++TileMoves;
        LastFrom = from;
        TileCell[std::size_t(tile)] = to;
        ShownMoveCount = moveCount;
    }
    void BoardSolved() override { ++FinishedShows; }
    void AutoPlayFinished() override { ++AutoPlayFinishes; }
    bool PlayerAgrees(Question) override
    {
        ++Questions;
        return AgreeToQuestions;
    }

    // Puts each tile on its cell, as the window does when it shows a board.
    void PlaceTiles(const Game& g)
    {
        for (std::int16_t row = 1; row <= g.NumRows; ++row)
            for (std::int16_t col = 1; col <= g.NumCols; ++col)
                if (int tile = g.Board[row][col].TileNumber(); tile >= 0)
                    TileCell[std::size_t(tile)] = {col, row};
    }

    std::array<Cell, 100> TileCell{};
    Cell LastFrom;
    long TileMoves = 0;
    std::int16_t ShownMoveCount = -1;
    bool WorkingNoticeVisible = false;
    int WorkingNoticeShows = 0;
    bool SizeLabelVisible = true;
    bool PlayControlsVisible = true;
    int FinishedShows = 0;
    int AutoPlayFinishes = 0;
    int Questions = 0;
    bool AgreeToQuestions = false;
    int Leavings = 0;
    int Layouts = 0;
    int LaidOutCols = 0;
    int LaidOutRows = 0;
};
