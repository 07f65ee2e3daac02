// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles' faces as the player sees them: read from a picture of the board, every face as wide
// and as high as the next and every gap as wide, at any size of the window, in both looks,
// whichever tiles slid past which before.
#include "tests/ui/window_harness.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

const char* const Board4x4 = "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0";

// Whether two neighbouring pixels belong to one face: a face is shaded only gently from top to
// bottom, while its outline, or the ground around it, stands apart by far more.
bool SameFace(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 9;
}

// How far the face runs from `from` in steps of `step` before its outline or the ground: the last
// pixel of the face.
QPoint FaceEdge(const QImage& board, QPoint from, QPoint step)
{
    QPoint at = from;
    while (board.rect().contains(at + step) && SameFace(board.pixel(at), board.pixel(at + step)))
        at += step;
    return at;
}

// A tile's face as drawn, found from points on it that no number covers: across from the middle
// of a line a fifth of the way down, up from there, and down from a fifth of the way up.
QRect DrawnFace(const QImage& board, const QRect& tile)
{
    const QPoint high(tile.center().x(), tile.top() + tile.height() / 5);
    const QPoint low(tile.center().x(), tile.bottom() - tile.height() / 5);
    const int left = FaceEdge(board, high, {-1, 0}).x();
    const int right = FaceEdge(board, high, {1, 0}).x();
    const int top = FaceEdge(board, high, {0, -1}).y();
    const int bottom = FaceEdge(board, low, {0, 1}).y();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Spread {
    int Least = 1 << 30;
    int Most = -(1 << 30);
    void Take(int value)
    {
        Least = std::min(Least, value);
        Most = std::max(Most, value);
    }
    QString Text() const { return QStringLiteral("%1 to %2").arg(Least).arg(Most); }
};

// The faces' widths and heights, and the gaps between neighbours across and down, over the board
// as the window shows it now.
struct FaceMeasures {
    Spread Width;
    Spread Height;
    Spread GapAcross;
    Spread GapDown;
};

QImage Drawn(WindowHarness& h)
{
    return h.form.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every tile's face as drawn, by the cell it stands in.
std::map<std::pair<int, int>, QRect> FacesByCell(WindowHarness& h, const QImage& board)
{
    std::map<std::pair<int, int>, QRect> faces;
    for (int row = 1; row <= h.g().NumRows; ++row)
        for (int col = 1; col <= h.g().NumCols; ++col)
            if (const int tile = h.g().Board[row][col].TileNumber(); tile > 0)
                faces[{col, row}] = DrawnFace(board, Probe(h.form).TileButtons[std::size_t(tile)]->geometry());
    return faces;
}

std::vector<QRect> DrawnFaces(WindowHarness& h, const QImage& board)
{
    std::vector<QRect> faces;
    for (const auto& [cell, face] : FacesByCell(h, board))
        faces.push_back(face);
    return faces;
}

FaceMeasures MeasureFaces(WindowHarness& h)
{
    const auto faces = FacesByCell(h, Drawn(h));
    FaceMeasures measures;
    for (const auto& [cell, face] : faces) {
        measures.Width.Take(face.width());
        measures.Height.Take(face.height());
        if (const auto right = faces.find({cell.first + 1, cell.second}); right != faces.end())
            measures.GapAcross.Take(right->second.left() - face.right() - 1);
        if (const auto below = faces.find({cell.first, cell.second + 1}); below != faces.end())
            measures.GapDown.Take(below->second.top() - face.bottom() - 1);
    }
    return measures;
}

// Gives the board's room the factor times the size it has, as the player's resizing does; the
// menu bar keeps its own.
void ResizeRoomTimes(MainWindow& form, double factor)
{
    const QSize room = form.centralWidget()->size();
    const QSize larger(int(std::lround(room.width() * factor)), int(std::lround(room.height() * factor)));
    form.resize(form.size() + larger - room);
}

void Play(WindowHarness& h, const QString& moves)
{
    for (const QString& move : moves.split(' ', Qt::SkipEmptyParts)) {
        SlideWay way = SlideWay::Left;
        QVERIFY(WayOfLetter(move.at(0).toLatin1(), way));
        h.form.Play().PlayMove(way);
    }
}

} // namespace

class FacesTest : public QObject {
    Q_OBJECT

private slots:
    void evenFaces_data();
    void evenFaces();
    void stackingLeavesNoMark_data();
    void stackingLeavesNoMark();
};

void FacesTest::evenFaces_data()
{
    QTest::addColumn<bool>("modern");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("moves");
    // The blank goes round the board's edge one way, and the other: each brings other tiles next to
    // one another, drawn over or under each other as they were made.
    const QStringList orders{"R R R D D D L L L U U U", "D D D R R R U U U L L L"};
    for (const bool modern : {false, true})
        for (const double factor : {1.0, 1.3, 1.6, 2.2, 1.15, 1.45, 2.75, 3.3})
            for (int order = 0; order < orders.size(); ++order)
                QTest::addRow("%s at %g, order %d", modern ? "Modern" : "Classic", factor, order + 1)
                    << modern << factor << orders[order];
}

// Every face as wide and as high as every other to the pixel, give or take one, and every gap
// between two faces the same across and down, after slides that brought tiles next to
// neighbours made before and after them.
void FacesTest::evenFaces()
{
    QFETCH(bool, modern);
    QFETCH(double, factor);
    QFETCH(QString, moves);
    WindowHarness h;
    if (modern)
        Probe(h.form).ModernLookItem->trigger();
    h.Show(4, 4, Board4x4);
    const QSize designed = h.form.centralWidget()->size();
    ResizeRoomTimes(h.form, factor);
    Play(h, moves);

    const FaceMeasures faces = MeasureFaces(h);
    const QString seen = QStringLiteral("widths %1, heights %2, gaps across %3, down %4")
                             .arg(faces.Width.Text(), faces.Height.Text(), faces.GapAcross.Text(),
                                 faces.GapDown.Text());
    QVERIFY2(faces.Width.Most - faces.Width.Least <= 1, qPrintable(seen));
    QVERIFY2(faces.Height.Most - faces.Height.Least <= 1, qPrintable(seen));
    QVERIFY2(faces.GapAcross.Most == faces.GapAcross.Least, qPrintable(seen));
    QVERIFY2(faces.GapDown.Most == faces.GapDown.Least, qPrintable(seen));
    QVERIFY2(std::abs(faces.GapAcross.Least - faces.GapDown.Least) <= 1, qPrintable(seen));
    // The faces grow with the window, and no two overlap.
    QVERIFY2(faces.Width.Least >= designed.width() * factor / 20, qPrintable(seen));
    QVERIFY2(faces.GapAcross.Least >= 0, qPrintable(seen));
}

void FacesTest::stackingLeavesNoMark_data()
{
    QTest::addColumn<bool>("modern");
    QTest::addColumn<double>("factor");
    for (const bool modern : {false, true})
        for (const double factor : {1.0, 1.6, 2.2})
            QTest::addRow("%s at %g", modern ? "Modern" : "Classic", factor) << modern << factor;
}

// Which of two neighbours is drawn over the other leaves every face whole: with the tiles stacked
// the other way round, each face shows the same pixels. Only where the outlines of four tiles meet
// may a corner's smoothing change.
void FacesTest::stackingLeavesNoMark()
{
    QFETCH(bool, modern);
    QFETCH(double, factor);
    WindowHarness h;
    if (modern)
        Probe(h.form).ModernLookItem->trigger();
    h.Show(4, 4, Board4x4);
    ResizeRoomTimes(h.form, factor);
    const QImage before = Drawn(h);
    const std::vector<QRect> faces = DrawnFaces(h, before);

    const auto& tiles = Probe(h.form).TileButtons;
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile)
        (*tile)->raise();

    const QImage after = Drawn(h);
    for (const QRect& face : faces)
        QCOMPARE(after.copy(face), before.copy(face));
}

QTEST_MAIN(FacesTest)
#include "faces_test.moc"
