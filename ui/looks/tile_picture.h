// SPDX-License-Identifier: GPL-3.0-or-later
// TilePicture, the picture the tiles are cut from: one built into the game, or an image from a
// file, read only once it is shown and then kept at a size suited to any board; and the board's
// picture cut from it at the size the board is drawn, made afresh only when that size changes.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class TilePicture {
public:
    // A built-in picture's key, or an image file's path. Nothing is read or drawn until Load.
    void Choose(const QString& picture);
    const QString& Chosen() const { return Picture; }
    bool IsFile() const;

    // Reads a file's picture if it has not been read; false when it cannot be. A built-in picture
    // is always there.
    bool Load();

    // The whole board's picture at `board` device pixels; the same one until the size or the
    // picture changes.
    const QPixmap& BoardPicture(QSize board);

private:
    QString Picture;
    // A file's picture as read, scaled down to a size suited to any board.
    QImage Source;
    QPixmap Board;
};

// The key of the picture the tiles show until the player chooses another.
QString DefaultPicture();

// A built-in picture's key, or a file's full path: a path from elsewhere would depend on the
// folder the game was started in.
bool IsPictureChoice(const QString& picture);
