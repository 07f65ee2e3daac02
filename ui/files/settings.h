// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings kept from one run to the next, and their reading and writing.
#pragma once

#include "ui/board/slide_speeds.h"
#include "ui/looks/tile_colours.h"
#include "ui/looks/tile_picture.h"
#include "ui/play/move_controls.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QSettings;

// The main window as the player left it, in pixels on the desktop: where its inside stands, below
// the title bar, as Qt places a window, and the size of its outer frame, as the layout sizes it. A
// maximised window keeps those it has when it is brought back to normal.
struct WindowPlace {
    std::optional<QPoint> Position;
    std::optional<QSize> Size;
    bool Maximised = false;

    bool operator==(const WindowPlace&) const = default;
};

// Every setting with its default; settings.cpp has the table of their keys.
struct PlayerSettings {
    std::int16_t Speed = DefaultSlideStep; // the slide step of the Speed item last chosen
    WindowPlace Window;
    QString GameFolder;                             // where Open or Save last found or put a game
    QSize CustomSize{3, 3};                         // columns and rows last dealt from the Custom window
    bool ShortSolutions = false;                    // AUTO and Hint follow a short solution where one is found
    bool ModernLook = false;                        // the board drawn in the Modern look rather than the Classic one
    TileColouring Colouring = TileColouring::Plain; // the tiles plain, coloured by row or by the solver's groups
    bool PictureTiles = false;                      // the tiles show a picture rather than numbers alone
    bool ShowNumbers = true;                        // a picture's tiles keep small numbers in a corner
    QString Picture = DefaultPicture();             // a built-in picture's key, or an image file's path
    MoveControls Controls; // Move > Controls: how clicks, the pointer and the arrow keys move tiles
    bool Sound = true;     // a sound for each slide and for a solved board

    bool operator==(const PlayerSettings&) const = default;
};

// Every value that is missing or makes no sense keeps its default, one by one, so a damaged file
// costs only what is damaged. Nothing here is checked against today's screens or folders.
PlayerSettings LoadSettings(const QSettings& store);
void SaveSettings(QSettings& store, const PlayerSettings& settings);
// How many of the store's keys are none that the program reads or writes.
int UnknownKeyCount(const QSettings& store);

// True when a window with this outer frame can be seen and taken by its title bar on one of the
// screens, given their available areas: the middle of its top edge lies on one of them.
bool TitleBarOnScreens(const QRect& frame, const QList<QRect>& screens);
