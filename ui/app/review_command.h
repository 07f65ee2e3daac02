// SPDX-License-Identifier: GPL-3.0-or-later
// --review: a saved game set against the fewest moves, printed as text without a window.
#pragma once

#include "solver/review/game_review.h"

#include <QString>

#include <filesystem>

// What a review prints and the program's exit status: 0 with the text for standard output, or 2
// with a message for standard error.
struct ReviewAnswer {
    int Status = 0;
    QString Out;
    QString Err;
};

// The review as text: a title line, a heading line, a line for the start and one per move (its
// number, its letter, the fewest moves left or their lower bound, and `*` with the better move for a
// slip), then the summary. English only, as every command-line text.
QString ReviewText(const PlayedGame& game, const GameReview& review);

// Reviews any game given by its size, start and moves, with the tables read from the cache folder, or
// built and kept there when missing; an empty folder keeps none. A game it refuses answers 2 with the
// reason, `source` naming the game in it.
ReviewAnswer ReviewPlayedGame(const PlayedGame& game, const QString& source, const std::filesystem::path& cacheFolder);

// The saved game's start and the moves that lead from it to the board as saved, reviewed with the
// tables in the user's cache folder. A file without moves says so and answers 0; a file that cannot
// be read answers 2.
ReviewAnswer ReviewSavedGame(const QString& file);

// A game written as one line of text (a board or deal code, then its moves), reviewed as a saved
// game is; a line that does not read answers 2 with its first fault.
ReviewAnswer ReviewGameLine(const QString& text);

// A saved game's review, or a line of text's when no file has that name, printed: returns the exit
// status.
int PrintReview(const QString& fileOrLine);
