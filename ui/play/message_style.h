// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of message box the game shows, and the answers they take: what the play tells the
// player, without the play knowing anything of boxes.
#pragma once

#include <QString>

enum class MessageStyle { ExclamationOk, InformationOk, QuestionYesNo };
enum class MessageAnswer { Ok, Yes, No };

// The title of a box that tells of an error.
QString AlertTitle();
