// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game core and the solver see it: the only way they change what is on screen.
#pragma once

#include <cstdint>
#include <string_view>

enum class MessageStyle { ExclamationOk, InformationOk, QuestionYesNo };
enum class MessageAnswer { Ok, Yes, No };

// Every operation takes effect in the view's state before it returns, so that a getter reads back
// at once what a setter stored: slides and deals run without handing control back to the event
// loop. The window may draw later what it has been told: it shows a slide's steps over the
// slide's time, after the move is made. Positions and sizes are in twips.
class GameView {
public:
    virtual ~GameView() = default;

    // The getters return exactly what the setters stored, never a value rounded to pixels,
    // so that a tile always ends a slide on its cell.
    virtual double GetTileButtonLeft(int tile) = 0;
    virtual void SetTileButtonLeft(int tile, double left) = 0;
    virtual double GetTileButtonTop(int tile) = 0;
    virtual void SetTileButtonTop(int tile, double top) = 0;

    virtual void ShowMoveCount(std::int16_t count) = 0;
    virtual void ShowWorkingNotice() = 0;
    virtual void HideWorkingNotice() = 0;
    virtual void HideSizeLabel() = 0;
    virtual void HidePlayControls() = 0;
    // No further move can be made; auto-play stops and saving is disabled.
    virtual void ShowFinished() = 0;
    // Modal; returns when the player closes it. QuestionYesNo defaults to No.
    virtual MessageAnswer ShowMessageBox(std::string_view text, std::string_view title, MessageStyle style) = 0;

    // Used when the window is laid out for a new board size.
    virtual void HideTileButtons() = 0;
    // Hides the AUTO/MANUAL button and captions it "AUTO".
    virtual void ResetAutoButton() = 0;
    virtual void SetWindowSize(int width, int height) = 0;
};
