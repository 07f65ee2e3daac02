// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of message box the game shows, and the answers they take: what the play tells the
// player, without the play knowing anything of boxes.
#pragma once

#include <QString>

// A won board's box is an ExclamationOk or InformationOk box that also offers to replay the game
// and to review it.
enum class MessageStyle { ExclamationOk, InformationOk, QuestionYesNo, PlayerWon, ComputerWon };
enum class MessageAnswer { Ok, Yes, No, Replay, Review };

// The title of a box that tells of an error.
QString AlertTitle();
