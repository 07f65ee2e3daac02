// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles' colours: plain, by row, or by the groups the classic solver brings them home in; the
// numbers readable on every colour as drawn, in both looks, light and dark; the choice one of
// three, and remembered.
#include "tests/ui/remembering_run.h"

#include "ui/looks/board_look.h"
#include "ui/looks/tile_colours.h"
#include "ui/looks/tile_faces.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>

#include <map>

namespace {

const char* const Board3x3 = "1 2 3 / 4 0 5 / 6 7 8";

// A 10 x 10 board in order: its ten rows and seventeen groups take every hue there is.
QString BoardInOrder(int cols, int rows)
{
    QString board;
    for (int cell = 1; cell <= cols * rows; ++cell)
        board += QString::number(cell % (cols * rows)) + ' ';
    return board;
}

// The desktop's palette, light or dark, as the Modern look follows it.
QPalette DesktopPalette(bool dark)
{
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x2A, 0x2A, 0x2E) : QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    return palette;
}

// The desktop's palette for as long as it lives, and the one before it back after.
class DesktopSide {
public:
    explicit DesktopSide(bool dark) : Before(QApplication::palette())
    {
        QApplication::setPalette(DesktopPalette(dark));
    }
    ~DesktopSide() { QApplication::setPalette(Before); }
    DesktopSide(const DesktopSide&) = delete;
    DesktopSide& operator=(const DesktopSide&) = delete;

private:
    QPalette Before;
};

QImage Drawn(MainWindow& form)
{
    return form.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QAction* ColouringItem(MainWindow& form, TileColouring colouring)
{
    for (const auto& [itemColouring, item] : Probe(form).ColouringItems)
        if (itemColouring == colouring)
            return item;
    return nullptr;
}

enum class Side { Classic, ModernLight, ModernDark };

} // namespace

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(TileColouring)

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void shadesReadable_data();
    void shadesReadable();
    void drawnNumbersReadable_data();
    void drawnNumbersReadable();
    void plainIsTheLookItself_data();
    void plainIsTheLookItself();
    void colourGoesWithTheTile();
    void oneColouringAtATime();
    void colouringIsRemembered();
};

void ColoursTest::shadesReadable_data()
{
    QTest::addColumn<Side>("side");
    QTest::newRow("Classic") << Side::Classic;
    QTest::newRow("Modern, light") << Side::ModernLight;
    QTest::newRow("Modern, dark") << Side::ModernDark;
}

// Every hue's number stands out from both ends of its face's shading by 4.5 to 1 or more, as the
// accessibility guidelines ask of normal text.
void ColoursTest::shadesReadable()
{
    QFETCH(Side, side);
    const ModernColours modern = ModernColoursFor(DesktopPalette(side == Side::ModernDark));
    for (int group = 0; group < TileHueCount; ++group) {
        const TileShade shade = side == Side::Classic ? ClassicShade(group) : ModernShade(group, modern);
        for (const QColor& face : {shade.Top, shade.Bottom})
            QVERIFY2(ContrastRatio(shade.Number, face) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                                              .arg(shade.Number.name(), face.name())
                                                                              .arg(ContrastRatio(shade.Number, face))));
    }
}

void ColoursTest::drawnNumbersReadable_data()
{
    QTest::addColumn<Side>("side");
    QTest::addColumn<TileColouring>("colouring");
    for (const auto& [name, side] : std::map<const char*, Side>{{"Classic", Side::Classic},
             {"Modern, light", Side::ModernLight}, {"Modern, dark", Side::ModernDark}}) {
        QTest::addRow("%s, by row", name) << side << TileColouring::ByRow;
        QTest::addRow("%s, fringe", name) << side << TileColouring::Fringe;
    }
}

// Every colour as the look draws it on a 10 x 10 board, high and low on each face, against the
// number the tile is drawn with: 4.5 to 1 or more. The tiles of a group are drawn alike, and the
// next group apart.
void ColoursTest::drawnNumbersReadable()
{
    QFETCH(Side, side);
    QFETCH(TileColouring, colouring);
    const DesktopSide desktop(side == Side::ModernDark);
    WindowHarness h;
    if (side != Side::Classic)
        Probe(h.form).ModernLookItem->trigger();
    h.Show(10, 10, qPrintable(BoardInOrder(10, 10)));
    ColouringItem(h.form, colouring)->trigger();

    const QImage board = Drawn(h.form);
    std::map<int, QRgb> groupFaces;
    for (int tile = 1; tile < 100; ++tile) {
        const QPushButton* button = Probe(h.form).TileButtons[std::size_t(tile)];
        const QRect at = button->geometry();
        const QColor high = board.pixel(at.center().x(), at.top() + at.height() / 5);
        const QColor low = board.pixel(at.center().x(), at.bottom() - at.height() / 5);
        const QColor number = button->palette().color(QPalette::ButtonText);
        for (const QColor& face : {high, low})
            QVERIFY2(ContrastRatio(number, face) >= 4.5,
                qPrintable(QStringLiteral("tile %1: %2 on %3").arg(tile).arg(number.name(), face.name())));
        const Cell home{std::int16_t((tile - 1) % 10 + 1), std::int16_t((tile - 1) / 10 + 1)};
        const int group = ColourGroup(colouring, home, 10, 10);
        if (const auto seen = groupFaces.find(group); seen != groupFaces.end())
            QCOMPARE(high.rgb(), seen->second);
        groupFaces.emplace(group, high.rgb());
    }
    QCOMPARE(int(groupFaces.size()), colouring == TileColouring::ByRow ? 10 : 17);
    for (const auto& [group, face] : groupFaces)
        if (groupFaces.contains(group + 1))
            QVERIFY2(face != groupFaces.at(group + 1),
                qPrintable(QStringLiteral("groups %1 and %2").arg(group).arg(group + 1)));
}

void ColoursTest::plainIsTheLookItself_data()
{
    QTest::addColumn<bool>("modern");
    QTest::newRow("Classic") << false;
    QTest::newRow("Modern") << true;
}

// Coloured, then plain again, and back and forth between the looks: every pixel as in a window
// never coloured.
void ColoursTest::plainIsTheLookItself()
{
    QFETCH(bool, modern);
    WindowHarness plain;
    WindowHarness coloured;
    for (WindowHarness* h : {&plain, &coloured}) {
        if (modern)
            Probe(h->form).ModernLookItem->trigger();
        h->Show(3, 3, Board3x3);
    }
    const QImage before = Drawn(coloured.form);
    ColouringItem(coloured.form, TileColouring::Fringe)->trigger();
    QVERIFY(Drawn(coloured.form) != before);
    Probe(coloured.form).ModernLookItem->trigger();
    Probe(coloured.form).ClassicLookItem->trigger();
    (modern ? Probe(coloured.form).ModernLookItem : Probe(coloured.form).ClassicLookItem)->trigger();
    ColouringItem(coloured.form, TileColouring::ByRow)->trigger();

    ColouringItem(coloured.form, TileColouring::Plain)->trigger();

    QCOMPARE(Drawn(coloured.form), Drawn(plain.form));
}

// A tile keeps the colour of the row it belongs in as it slides out of it, and a new board of
// another size colours its tiles by their rows there.
void ColoursTest::colourGoesWithTheTile()
{
    WindowHarness h;
    h.Show(3, 3, Board3x3);
    ColouringItem(h.form, TileColouring::ByRow)->trigger();
    const auto face = [&](int tile) {
        return Probe(h.form).TileButtons[std::size_t(tile)]->palette().color(QPalette::Button);
    };
    const QColor row1 = face(2);
    const QColor row2 = face(4);
    QVERIFY(row1 != row2);

    Probe(h.form).DownButton->click();

    QCOMPARE(h.g().Board[2][2].TileNumber(), 2);
    QCOMPARE(face(2), row1);
    QCOMPARE(face(4), row2);
    h.Show(4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0");
    QCOMPARE(face(4), row1);
    QCOMPARE(face(5), row2);
}

// Plain, By Row and Fringe under View > Colours, one checked at a time, Plain at first.
void ColoursTest::oneColouringAtATime()
{
    WindowHarness h;
    QStringList captions;
    for (const QAction* item : Probe(h.form).ColoursMenu->actions())
        captions << item->text();
    QCOMPARE(captions, QStringList({"Plain", "By Row", "Fringe"}));
    QVERIFY(ColouringItem(h.form, TileColouring::Plain)->isChecked());
    for (const TileColouring colouring : {TileColouring::Fringe, TileColouring::ByRow, TileColouring::Plain}) {
        ColouringItem(h.form, colouring)->trigger();
        for (const auto& [itemColouring, item] : Probe(h.form).ColouringItems)
            QCOMPARE(item->isChecked(), itemColouring == colouring);
        QCOMPARE(h.form.Faces().Colouring(), colouring);
    }
}

void ColoursTest::colouringIsRemembered()
{
    MemoryPlace place;
    {
        RememberingRun first(place);
        ColouringItem(first.h.form, TileColouring::Fringe)->trigger();
        Probe(first.h.form).ExitItem->trigger();
    }
    RememberingRun second(place);
    QVERIFY(ColouringItem(second.h.form, TileColouring::Fringe)->isChecked());
    QCOMPARE(second.h.form.Faces().Colouring(), TileColouring::Fringe);
    second.h.Show(3, 3, Board3x3);
    QCOMPARE(Probe(second.h.form).TileButtons[7]->palette().color(QPalette::Button), ClassicShade(1).Top);
    QCOMPARE(Probe(second.h.form).TileButtons[8]->palette().color(QPalette::Button), ClassicShade(2).Top);
}

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
