// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures on the tiles: cropped to the board's shape from the middle and cut into its cells, each
// tile drawn as its piece at the size it is shown, in both looks; the built-in pictures and the
// player's own from Choose Picture, remembered; numbers back, with a word, when a picture cannot
// be read.
#include "tests/ui/remembering_run.h"

#include "ui/art/built_in_pictures.h"
#include "ui/art/picture_cut.h"
#include "ui/files/picture_file.h"
#include "ui/layout/twips.h"
#include "ui/looks/tile_faces.h"
#include "ui/windows/file_dialog.h"

#include <QMenu>
#include <QPainter>
#include <QStatusBar>

#include <cmath>

namespace {

const char* const Board4x4 = "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15";

// A colour of its own for each cell of a board, far enough from the next to tell them apart.
QColor CellColour(int col, int row)
{
    return QColor::fromHsv((col * 67 + row * 151) % 360, 200, 120 + (col * 29 + row * 53) % 120);
}

// A picture of `image` pixels whose middle, cropped to the board's shape, holds the board's cells
// each in its colour; the rest, which the crop must cut away, is black.
QImage CellsPicture(QSize image, int cols, int rows, QSize board)
{
    QImage picture(image, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QRect crop = CentredCrop(image, board);
    QPainter p(&picture);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const QRectF cell(crop.left() + crop.width() * (col - 1.0) / cols,
                crop.top() + crop.height() * (row - 1.0) / rows, double(crop.width()) / cols,
                double(crop.height()) / rows);
            p.fillRect(cell, CellColour(col, row));
        }
    return picture;
}

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QImage Drawn(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPushButton* Tile(MainWindow& form, int tile)
{
    return Probe(form).TileButtons[std::size_t(tile)];
}

QAction* BuiltInItem(MainWindow& form, BuiltInPicture picture)
{
    for (const auto& [key, item] : Probe(form).BuiltInPictureItems)
        if (key == BuiltInKey(picture))
            return item;
    return nullptr;
}

// The board's whole picture as the window should cut it now, at the tiles' size on screen.
QImage ExpectedBoardPicture(MainWindow& form, BuiltInPicture picture)
{
    const QPushButton* tile = Tile(form, 1);
    return DrawBuiltInPicture(picture, BoardPictureSize(4, 4, CellPixels(tile), tile->size()));
}

// The middle of a tile's face, clear of its outline, its bevel and its number's plate.
QRect MiddleOf(const QRect& face)
{
    return face.adjusted(face.width() / 4, face.height() / 2, -face.width() / 4, -face.height() / 8);
}

// Gives the board's room the factor times the size it has, as the player's resizing does.
void ResizeRoomTimes(MainWindow& form, double factor)
{
    const QSize room = form.centralWidget()->size();
    form.resize(
        form.size() + QSize(int(std::lround(room.width() * factor)), int(std::lround(room.height() * factor))) - room);
}

// Answers the next Choose Picture with the path, as if the player had picked it.
void ChooseNext(MainWindow& form, const QString& path)
{
    GameFileDialog::PictureDialogOf(form).SetRunner([path](QFileDialog&) { return std::optional<QString>(path); });
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void cropFromTheMiddle_data();
    void cropFromTheMiddle();
    void cutIntoTheCells_data();
    void cutIntoTheCells();
    void tilesMenu();
    void eachTileItsPiece_data();
    void eachTileItsPiece();
    void sharpAtEveryScale();
    void numbersInTheCorner();
    void playersOwnPicture();
    void unreadablePictureGivesNumbers_data();
    void unreadablePictureGivesNumbers();
    void missingAtStartGivesNumbers();
    void choiceIsRemembered();
};

void PictureTest::cropFromTheMiddle_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<QRect>("crop");
    // Boards as the window draws them at factor 1: 4 x 4, 10 x 3 and 3 x 10 on a pitch of 24.
    const QSize square(97, 97);
    const QSize wide(241, 73);
    const QSize tall(73, 241);
    QTest::newRow("square on square") << QSize(600, 600) << square << QRect(0, 0, 600, 600);
    QTest::newRow("wide image, square board") << QSize(1200, 600) << square << QRect(300, 0, 600, 600);
    QTest::newRow("tall image, square board") << QSize(600, 1200) << square << QRect(0, 300, 600, 600);
    QTest::newRow("square image, wide board") << QSize(600, 600) << wide << QRect(0, 209, 600, 182);
    QTest::newRow("square image, tall board") << QSize(600, 600) << tall << QRect(209, 0, 182, 600);
    QTest::newRow("wide image, wide board") << QSize(1200, 600) << wide << QRect(0, 118, 1200, 363);
    QTest::newRow("wide image, tall board") << QSize(1200, 600) << tall << QRect(509, 0, 182, 600);
    QTest::newRow("tall image, wide board") << QSize(600, 1200) << wide << QRect(0, 509, 600, 182);
    QTest::newRow("tall image, tall board") << QSize(600, 1200) << tall << QRect(118, 0, 363, 1200);
    QTest::newRow("panorama, wide board") << QSize(5000, 500) << wide << QRect(1674, 0, 1651, 500);
}

// The largest part with the board's shape, in the middle: all of the image one way, as much as
// the shape allows the other, and as much cut off each side.
void PictureTest::cropFromTheMiddle()
{
    QFETCH(QSize, image);
    QFETCH(QSize, board);
    QFETCH(QRect, crop);
    const QRect cut = CentredCrop(image, board);
    QCOMPARE(cut, crop);
    QVERIFY(QRect(QPoint(0, 0), image).contains(cut));
    QVERIFY(std::abs(cut.left() - (image.width() - cut.right() - 1)) <= 1);
    QVERIFY(std::abs(cut.top() - (image.height() - cut.bottom() - 1)) <= 1);
    QVERIFY(std::abs(double(cut.width()) / cut.height() - double(board.width()) / board.height())
            <= 1.0 / std::min(cut.width(), cut.height()) * 2);
}

void PictureTest::cutIntoTheCells_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("pitch");
    for (const QSize image : {QSize(900, 900), QSize(1600, 700), QSize(700, 1600)})
        for (const QSize board : {QSize(4, 4), QSize(10, 3), QSize(3, 10), QSize(5, 7)})
            for (const QSize pitch : {QSize(24, 24), QSize(53, 53)})
                QTest::addRow("%dx%d image, %d x %d board, pitch %d", image.width(), image.height(), board.width(),
                    board.height(), pitch.width())
                    << image << board.width() << board.height() << pitch;
}

// Each tile's piece holds its own cell's colour, all of it, and nothing of what the crop cut away.
void PictureTest::cutIntoTheCells()
{
    QFETCH(QSize, image);
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QSize, pitch);
    const QSize face = pitch + QSize(1, 1);
    const QSize board = BoardPictureSize(cols, rows, pitch, face);
    QCOMPARE(board, QSize(cols * pitch.width() + 1, rows * pitch.height() + 1));

    const QImage cut = CutToBoard(CellsPicture(image, cols, rows, board), board);

    QCOMPARE(cut.size(), board);
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const QRect piece = PieceOf({std::int16_t(col), std::int16_t(row)}, pitch, face);
            QVERIFY(cut.rect().contains(piece));
            // The cells' edges blur a pixel or two as the picture is scaled; inside, each is its colour.
            const QRect inside = piece.adjusted(3, 3, -3, -3);
            for (const QPoint at :
                {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight(), inside.center()})
                QVERIFY2(Near(cut.pixel(at), CellColour(col, row), 12),
                    qPrintable(QStringLiteral("cell %1,%2 at %3,%4").arg(col).arg(row).arg(at.x()).arg(at.y())));
        }
    for (const QPoint corner : {QPoint(0, 0), QPoint(board.width() - 1, board.height() - 1)})
        QVERIFY(QColor(cut.pixel(corner)).value() > 60);
}

// Numbers or Picture, the pictures built in and the player's own, and the numbers on a picture.
void PictureTest::tilesMenu()
{
    WindowHarness h;
    QStringList captions;
    for (const QAction* item : Probe(h.form).TilesMenu->actions())
        captions << item->text();
    QCOMPARE(captions, QStringList({"Numbers", "Picture", "", "Harbour", "Hills", "Balloons", "Choose Picture\u2026",
                           "", "Show Numbers"}));
    QVERIFY(Probe(h.form).NumbersItem->isChecked());
    QVERIFY(Probe(h.form).ShowNumbersItem->isChecked());
    QVERIFY(BuiltInItem(h.form, BuiltInPicture::Harbour)->isChecked());
    Probe(h.form).PictureItem->trigger();
    QVERIFY(!Probe(h.form).NumbersItem->isChecked());
    Probe(h.form).NumbersItem->trigger();
    QVERIFY(!Probe(h.form).PictureItem->isChecked());
    QVERIFY(!h.form.Faces().PictureTiles());
}

void PictureTest::eachTileItsPiece_data()
{
    QTest::addColumn<bool>("modern");
    QTest::addColumn<int>("picture");
    for (const bool modern : {false, true})
        for (const BuiltInPicture picture : AllBuiltInPictures)
            QTest::addRow("%s, %s", modern ? "Modern" : "Classic", qPrintable(BuiltInKey(picture)))
                << modern << int(picture);
}

// Every tile shows its home cell's piece, wherever it stands, and keeps its name for a screen
// reader; the blank's cell stays empty.
void PictureTest::eachTileItsPiece()
{
    QFETCH(bool, modern);
    QFETCH(int, picture);
    WindowHarness h;
    if (modern)
        Probe(h.form).ModernLookItem->trigger();
    h.Show(4, 4, Board4x4);
    const QImage numbers = Drawn(h.form.centralWidget());
    Probe(h.form).ShowNumbersItem->trigger();
    BuiltInItem(h.form, BuiltInPicture(picture))->trigger();
    QVERIFY(h.form.Faces().PictureTiles());
    QVERIFY(Probe(h.form).PictureItem->isChecked());

    const QImage expected = ExpectedBoardPicture(h.form, BuiltInPicture(picture));
    for (int tile = 1; tile <= 15; ++tile) {
        const QImage drawn = Drawn(Tile(h.form, tile));
        const QRect middle = MiddleOf(drawn.rect());
        const Cell home{std::int16_t((tile - 1) % 4 + 1), std::int16_t((tile - 1) / 4 + 1)};
        const QRect piece = PieceOf(home, CellPixels(Tile(h.form, tile)), Tile(h.form, tile)->size());
        QCOMPARE(drawn.copy(middle), expected.copy(middle.translated(piece.topLeft())));
    }
    QCOMPARE(Tile(h.form, 15)->accessibleName(), QStringLiteral("Tile 15, row 4, column 4"));
    // The blank, in the third column of the last row, is drawn as it was with numbers.
    const QRect blank = Tile(h.form, 14)->geometry().translated(Tile(h.form, 14)->width() - 1, 0);
    const QImage board = Drawn(h.form.centralWidget());
    QCOMPARE(board.copy(MiddleOf(blank)), numbers.copy(MiddleOf(blank)));
    // Tile 15 slides into it and takes its piece along.
    const QImage fifteen = Drawn(Tile(h.form, 15));
    Probe(h.form).LeftButton->click();
    QCOMPARE(h.g().Board[4][3].TileNumber(), 15);
    QCOMPARE(Drawn(Tile(h.form, 15)), fifteen);
}

// At every size of the window, the pieces are drawn afresh at the tiles' size on screen, from the
// picture itself, not enlarged from a smaller copy: a built-in picture and a file's alike.
void PictureTest::sharpAtEveryScale()
{
    QTemporaryDir folder;
    QImage stripes(1800, 1800, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, (x / 3 + y / 5) % 2 == 0 ? qRgb(250, 240, 20) : qRgb(20, 40, 160));
    const QString path = folder.filePath("stripes.png");
    QVERIFY(stripes.save(path));
    WindowHarness h;
    h.Show(4, 4, Board4x4);
    Probe(h.form).ShowNumbersItem->trigger();
    Probe(h.form).PictureItem->trigger();
    for (const double factor : {1.3, 1.6, 2.2}) {
        ResizeRoomTimes(h.form, factor);
        const QImage expected = ExpectedBoardPicture(h.form, BuiltInPicture::Harbour);
        const QImage drawn = Drawn(Tile(h.form, 6));
        const QRect piece = PieceOf({2, 2}, CellPixels(Tile(h.form, 6)), Tile(h.form, 6)->size());
        const QRect middle = MiddleOf(drawn.rect());
        QCOMPARE(drawn.copy(middle), expected.copy(middle.translated(piece.topLeft())));
        ResizeRoomTimes(h.form, 1 / factor);
    }
    ChooseNext(h.form, path);
    Probe(h.form).ChoosePictureItem->trigger();
    ResizeRoomTimes(h.form, 2.2);
    QPushButton* tile = Tile(h.form, 6);
    const QImage expected = CutToBoard(ReadPicture(path), BoardPictureSize(4, 4, CellPixels(tile), tile->size()));
    const QRect piece = PieceOf({2, 2}, CellPixels(tile), tile->size());
    const QImage drawn = Drawn(tile);
    QCOMPARE(drawn.copy(MiddleOf(drawn.rect())), expected.copy(MiddleOf(drawn.rect()).translated(piece.topLeft())));
}

// Small numbers in the top left corner, on a plate of the tile's own colours, and the rest of the
// face the picture; none with Show Numbers off.
void PictureTest::numbersInTheCorner()
{
    WindowHarness h;
    h.Show(4, 4, Board4x4);
    ResizeRoomTimes(h.form, 2.2);
    Probe(h.form).PictureItem->trigger();
    const QImage with = Drawn(Tile(h.form, 8));
    Probe(h.form).ShowNumbersItem->trigger();
    QVERIFY(!h.form.Faces().ShowsNumbers());
    const QImage without = Drawn(Tile(h.form, 8));

    const QRect corner(0, 0, with.width() / 2, with.height() / 2);
    QVERIFY(with.copy(corner) != without.copy(corner));
    const QRect below(0, with.height() / 2, with.width(), with.height() / 2);
    QCOMPARE(with.copy(below), without.copy(below));
    // The plate is the face's own colour, which the dusk sky up there never is.
    const QColor plate = Tile(h.form, 8)->palette().color(QPalette::Button);
    const auto plateLike = [&](const QImage& drawn) {
        int count = 0;
        for (int x = corner.left(); x <= corner.right(); ++x)
            for (int y = corner.top(); y <= corner.bottom(); ++y)
                count += Near(drawn.pixel(x, y), plate, 2) ? 1 : 0;
        return count;
    };
    QVERIFY2(plateLike(with) >= corner.width() * corner.height() / 8, qPrintable(QString::number(plateLike(with))));
    QCOMPARE(plateLike(without), 0);
}

// Choose Picture takes any image Qt reads, and the tiles show it at once; the built-in pictures
// are no longer checked.
void PictureTest::playersOwnPicture()
{
    QTemporaryDir folder;
    const QSize board(97, 97);
    const QString path = folder.filePath("cells.jpg");
    QVERIFY(CellsPicture({1200, 800}, 4, 4, board).save(path, "JPG", 95));
    WindowHarness h;
    h.Show(4, 4, Board4x4);
    ChooseNext(h.form, path);

    Probe(h.form).ChoosePictureItem->trigger();

    QVERIFY(h.form.Faces().PictureTiles());
    QCOMPARE(h.form.Faces().Picture(), path);
    QVERIFY(Probe(h.form).PictureItem->isChecked());
    for (const auto& [key, item] : Probe(h.form).BuiltInPictureItems)
        QVERIFY(!item->isChecked());
    for (int tile = 1; tile <= 15; ++tile) {
        const QImage drawn = Drawn(Tile(h.form, tile));
        const QPoint middle = MiddleOf(drawn.rect()).center();
        QVERIFY2(Near(drawn.pixel(middle), CellColour((tile - 1) % 4 + 1, (tile - 1) / 4 + 1), 16),
            qPrintable(QStringLiteral("tile %1").arg(tile)));
    }
    // A cancelled dialog changes nothing.
    GameFileDialog::PictureDialogOf(h.form).SetRunner([](QFileDialog&) { return std::optional<QString>(); });
    Probe(h.form).ChoosePictureItem->trigger();
    QCOMPARE(h.form.Faces().Picture(), path);
}

void PictureTest::unreadablePictureGivesNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pictureBefore");
    QTest::newRow("missing, from numbers") << "gone.png" << false;
    QTest::newRow("missing, from a picture") << "gone.png" << true;
    QTest::newRow("no picture, from a picture") << "words.png" << true;
}

// The tiles go back to their numbers, and the status bar says which picture could not be read.
void PictureTest::unreadablePictureGivesNumbers()
{
    QFETCH(QString, name);
    QFETCH(bool, pictureBefore);
    QTemporaryDir folder;
    QFile words(folder.filePath("words.png"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("no picture here\n");
    words.close();
    WindowHarness h;
    h.Show(4, 4, Board4x4);
    const QImage numbers = Drawn(Tile(h.form, 1));
    if (pictureBefore)
        Probe(h.form).PictureItem->trigger();
    ChooseNext(h.form, folder.filePath(name));

    Probe(h.form).ChoosePictureItem->trigger();

    QVERIFY(!h.form.Faces().PictureTiles());
    QVERIFY(Probe(h.form).NumbersItem->isChecked());
    QVERIFY2(h.form.statusBar()->currentMessage().contains(name), qPrintable(h.form.statusBar()->currentMessage()));
    QCOMPARE(Drawn(Tile(h.form, 1)), numbers);
}

// A picture remembered from an earlier run that has gone since: the first board shows numbers,
// says so, and the next run starts with numbers.
void PictureTest::missingAtStartGivesNumbers()
{
    MemoryPlace place;
    {
        QSettings settings(place.SettingsPath(), QSettings::IniFormat);
        settings.setValue("View/Tiles", "Picture");
        settings.setValue("View/Picture", place.Path("gone.png"));
    }
    {
        RememberingRun first(place);
        QVERIFY(Probe(first.h.form).PictureItem->isChecked());
        first.h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
        QVERIFY(!first.h.form.Faces().PictureTiles());
        QVERIFY(Probe(first.h.form).NumbersItem->isChecked());
        QVERIFY(first.h.form.statusBar()->currentMessage().contains("gone.png"));
        Probe(first.h.form).ExitItem->trigger();
    }
    RememberingRun second(place);
    QVERIFY(Probe(second.h.form).NumbersItem->isChecked());
    QVERIFY(!second.h.form.Faces().PictureTiles());
}

// The picture, whether the tiles show it, and Show Numbers, from one run to the next; nothing of
// a picture is read or drawn while the tiles show numbers.
void PictureTest::choiceIsRemembered()
{
    MemoryPlace place;
    const QString path = place.Path("cells.png");
    QVERIFY(CellsPicture({400, 400}, 3, 3, {73, 73}).save(path));
    {
        RememberingRun first(place);
        ChooseNext(first.h.form, path);
        Probe(first.h.form).ChoosePictureItem->trigger();
        Probe(first.h.form).ShowNumbersItem->trigger();
        Probe(first.h.form).ExitItem->trigger();
    }
    {
        RememberingRun second(place);
        QVERIFY(Probe(second.h.form).PictureItem->isChecked());
        QVERIFY(!Probe(second.h.form).ShowNumbersItem->isChecked());
        QCOMPARE(second.h.form.Faces().Picture(), path);
        second.h.Show(3, 3, "1 2 3 / 4 0 5 / 6 7 8");
        QVERIFY(second.h.form.Faces().PictureTiles());
        const QImage drawn = Drawn(Tile(second.h.form, 5));
        QVERIFY(Near(drawn.pixel(MiddleOf(drawn.rect()).center()), CellColour(2, 2), 16));
        BuiltInItem(second.h.form, BuiltInPicture::Balloons)->trigger();
        Probe(second.h.form).NumbersItem->trigger();
        Probe(second.h.form).ExitItem->trigger();
    }
    RememberingRun third(place);
    QVERIFY(Probe(third.h.form).NumbersItem->isChecked());
    QVERIFY(BuiltInItem(third.h.form, BuiltInPicture::Balloons)->isChecked());
    QCOMPARE(third.h.form.Faces().Picture(), BuiltInKey(BuiltInPicture::Balloons));
}

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
