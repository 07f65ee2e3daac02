// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own windows, each opened over the main window, one of each kind at a time: choosing
// one that is up brings it to the front as it stands.
#pragma once

#include "ui/replay/replay_game.h"

#include <QSize>
#include <QString>

#include <functional>

class GamesKeeper;
class QWidget;
class Session;

void ShowAboutOver(QWidget& owner, double factor);
void ShowHelpOver(QWidget& owner);
// An open Custom window keeps the sizes chosen in it; only a new one starts at the size last dealt
// from one. GO deals through `deal`.
void ShowCustomSizeOver(QWidget& owner, Session& session, std::function<void(QSize)> deal, double factor);
// Turns to the size in play, with the board's deal code when it has one.
void ShowStatisticsOver(QWidget& owner, GamesKeeper& keeper, QSize inPlay, const QString& dealCode);
// Asks for a saved game and replays it in a window of its own, one for each game chosen; a file
// that cannot be read, or holds no moves, is told in a message box instead.
void ShowReplayOver(QWidget& owner);
// Replays the game in a window of its own, one for each game, from the win box, the statistics or
// a line of text pasted.
void ShowReplayOver(QWidget& owner, ReplayGame game, ReplayOpening opening);
