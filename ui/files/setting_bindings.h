// SPDX-License-Identifier: GPL-3.0-or-later
// Each setting bound to the item or part that shows it: shown as read at start, and written as the
// player changes it. A new setting with an item of its own is a field, a row in settings.cpp, and a
// line here.
#pragma once

class BoardView;
class CustomSizeWindow;
class GameActions;
class GamePlay;
class GameSounds;
class QWidget;
class Session;
class TileFaces;
class WindowSizer;

struct SettingParts {
    GameActions& Actions;
    GamePlay& Play;
    BoardView& Board;
    WindowSizer& Sizer;
    GameSounds& Sounds;
    TileFaces& Faces;
    QWidget& Window; // the owner of the one file dialog
};

void BindSettings(Session& session, const SettingParts& parts);

// A new Custom window starts at the size last dealt from one, and remembers what it deals.
CustomSizeWindow* NewCustomSizeWindow(Session& session, QWidget* owner);
