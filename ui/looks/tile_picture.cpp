// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/looks/tile_picture.h"

#include "ui/art/built_in_pictures.h"
#include "ui/art/picture_cut.h"
#include "ui/files/picture_file.h"

#include <QDir>

QString DefaultPicture()
{
    return BuiltInKey(BuiltInPicture::Harbour);
}

bool IsPictureChoice(const QString& picture)
{
    return BuiltInOfKey(picture).has_value() || QDir::isAbsolutePath(picture);
}

void TilePicture::Choose(const QString& picture)
{
    if (picture == Picture)
        return;
    Picture = picture;
    Source = {};
    Board = {};
}

bool TilePicture::IsFile() const
{
    return !BuiltInOfKey(Picture).has_value();
}

bool TilePicture::Load()
{
    if (!IsFile() || !Source.isNull())
        return true;
    Source = ReadPicture(Picture);
    return !Source.isNull();
}

// A built-in picture is drawn at the board's size, and a file's is scaled down to it from the
// source as read, never from an earlier board's copy.
const QPixmap& TilePicture::BoardPicture(QSize board)
{
    if (Board.size() == board)
        return Board;
    if (const std::optional<BuiltInPicture> builtIn = BuiltInOfKey(Picture))
        Board = QPixmap::fromImage(DrawBuiltInPicture(*builtIn, board));
    else
        Board = QPixmap::fromImage(CutToBoard(Source, board));
    return Board;
}
