// SPDX-License-Identifier: GPL-3.0-or-later
// A window-less view for tests and tools: getters return what the setters stored, and every
// call is counted. It allocates nothing after construction.
#pragma once

#include "game.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ShownMessage {
    std::string Text;
    std::string Title;
    MessageStyle Style;
};

class RecordingView : public GameView {
public:
    double GetTileButtonLeft(int tile) override { return Left[tile]; }
    void SetTileButtonLeft(int tile, double left) override
    {
        Left[tile] = left;
        ++PositionSets;
    }
    double GetTileButtonTop(int tile) override { return Top[tile]; }
    void SetTileButtonTop(int tile, double top) override
    {
        Top[tile] = top;
        ++PositionSets;
    }

    void ShowMoveCount(std::int16_t count) override { ShownMoveCount = count; }
    void ShowWorkingNotice() override
    {
        WorkingNoticeVisible = true;
        ++WorkingNoticeShows;
    }
    void HideWorkingNotice() override { WorkingNoticeVisible = false; }
    void HideSizeLabel() override { SizeLabelVisible = false; }
    void HidePlayControls() override { PlayControlsVisible = false; }
    void ShowFinished() override { ++FinishedShows; }
    MessageAnswer ShowMessageBox(std::string_view text, std::string_view title, MessageStyle style) override
    {
        Messages.push_back({std::string(text), std::string(title), style});
        return style == MessageStyle::QuestionYesNo ? AnswerToQuestions : MessageAnswer::Ok;
    }

    void HideTileButtons() override { ++TileButtonHides; }
    void ResetAutoButton() override { ++AutoButtonResets; }
    void SetWindowSize(int width, int height) override
    {
        WindowWidth = width;
        WindowHeight = height;
    }

    // Puts each tile's button on its cell, as the window does when it shows a board.
    void PlaceTiles(const Game& g)
    {
        for (int row = 1; row <= g.NumRows; ++row)
            for (int col = 1; col <= g.NumCols; ++col)
                if (int tile = g.Board[row][col].TileNumber(); tile >= 0) {
                    Left[tile] = col * 360.0;
                    Top[tile] = row * 360.0 + 360.0;
                }
    }

    std::array<double, 100> Left{};
    std::array<double, 100> Top{};
    long PositionSets = 0;
    std::int16_t ShownMoveCount = -1;
    bool WorkingNoticeVisible = false;
    int WorkingNoticeShows = 0;
    bool SizeLabelVisible = true;
    bool PlayControlsVisible = true;
    int FinishedShows = 0;
    std::vector<ShownMessage> Messages;
    MessageAnswer AnswerToQuestions = MessageAnswer::No;
    int TileButtonHides = 0;
    int AutoButtonResets = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
};
