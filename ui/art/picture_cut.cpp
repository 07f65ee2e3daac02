// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/art/picture_cut.h"

#include <cmath>
#include <cstdint>

QSize BoardPictureSize(int cols, int rows, QSize pitch, QSize face)
{
    // Every column and row but the last takes one pitch; the last takes a whole face. For example,
    // 4 columns at a pitch of 40 with a face of 38 make 3 * 40 + 38 = 158 pixels.
    return {(cols - 1) * pitch.width() + face.width(), (rows - 1) * pitch.height() + face.height()};
}

// The two shapes are compared as cross products, so that no rounding decides which is wider.
QRect CentredCrop(QSize image, QSize board)
{
    // The products are 64-bit so that large sizes do not overflow. For example, a 400 by 300 image
    // with a 158 by 158 board gives 63200 against 47400, so the image is wider. The crop is then
    // 300 wide, starting at x 50. Equal shapes take the first branch, which crops the whole image.
    const std::int64_t imageAcross = std::int64_t(image.width()) * board.height();
    const std::int64_t boardAcross = std::int64_t(board.width()) * image.height();
    if (imageAcross >= boardAcross) {
        const int width = int(std::lround(double(image.height()) * board.width() / board.height()));
        return {(image.width() - width) / 2, 0, width, image.height()};
    }
    const int height = int(std::lround(double(image.width()) * board.height() / board.width()));
    return {0, (image.height() - height) / 2, image.width(), height};
}

QRect PieceOf(Cell home, QSize pitch, QSize face)
{
    // Cells count from 1, so the tile at home in (1, 1) takes the piece at the picture's origin.
    return {QPoint((home.Col - 1) * pitch.width(), (home.Row - 1) * pitch.height()), face};
}

QImage CutToBoard(const QImage& source, QSize board)
{
    // A null source or an empty board returns a null image before CentredCrop would divide by a
    // board side of zero.
    if (source.isNull() || board.isEmpty())
        return {};
    return source.copy(CentredCrop(source.size(), board))
        .scaled(board, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
