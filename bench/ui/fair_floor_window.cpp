// SPDX-License-Identifier: GPL-3.0-or-later
// The least a window can do that shows what the game's first frame on a first start shows: a main
// window of the same size and style, the same menu bar (every menu and item, with their shortcuts),
// and the splash picture painted at the same scale in the same fonts, on the window's blue. No game,
// solver, settings, kept game, translations or single-copy lock. What the game's start-up is
// measured against, beside the bare window.
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QColor WindowBlue(0x00, 0x00, 0xC0);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Grey(0x80, 0x80, 0x80);

// The layout's units: twips, 1440 to the inch.
int Pixels(double twips, int dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}

QFont Bold(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// A raised tile, light top-left edge and dark bottom-right, with its number.
void PaintTile(QPainter& p, const QRect& r, const QString& number)
{
    constexpr int Edge = 2;
    p.fillRect(r, Silver);
    p.fillRect(QRect(r.left(), r.top(), r.width(), Edge), Qt::white);
    p.fillRect(QRect(r.left(), r.top(), Edge, r.height()), Qt::white);
    p.fillRect(QRect(r.left(), r.bottom() - Edge + 1, r.width(), Edge), Grey);
    p.fillRect(QRect(r.right() - Edge + 1, r.top(), Edge, r.height()), Grey);
    p.setFont(Bold(22));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, number);
}

// The splash: eight tiles of a 3 x 3 board, the name and a line beneath it, drawn in the pixels of
// a 287 x 185 design and scaled to the widget, antialiased, as the game draws it.
class SplashPicture : public QWidget {
public:
    static constexpr QSize Design{287, 185};

    explicit SplashPicture(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(double(width()) / Design.width(), double(height()) / Design.height());
        p.fillRect(QRect(QPoint(0, 0), Design), WindowBlue);
        constexpr int Cell = 48;
        const QPoint origin(14, 22);
        p.fillRect(QRect(origin - QPoint(4, 4), QSize(3 * Cell + 8, 3 * Cell + 8)), Navy);
        for (int tile = 1; tile <= 8; ++tile) {
            const int at = tile < 8 ? tile - 1 : 8;
            PaintTile(p, QRect(origin + QPoint(at % 3 * Cell, at / 3 * Cell), QSize(Cell - 2, Cell - 2)),
                QString::number(tile));
        }
        p.setFont(Bold(26));
        p.setPen(QColor(0xFF, 0xFF, 0x80));
        p.drawText(QRect(168, 40, 116, 40), Qt::AlignCenter, QStringLiteral("Tilvane"));
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(12);
        p.setFont(small);
        p.setPen(Silver);
        p.drawText(QRect(168, 86, 116, 60), Qt::AlignHCenter | Qt::AlignTop,
            QStringLiteral("slide the tiles\nback into order"));
    }
};

QAction* AddItem(QMenu* menu, const QString& text, const QList<QKeySequence>& keys = {}, bool enabled = true)
{
    QAction* item = menu->addAction(text);
    item->setShortcuts(keys);
    item->setEnabled(enabled);
    return item;
}

// The items are checkable in groups, as the game's are, and the keys are the same, the desktop's
// own among them, so that the shortcut map holds as many entries.
void AddMenus(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    AddItem(file, QStringLiteral("&New"), QKeySequence::keyBindings(QKeySequence::New));
    AddItem(file, QStringLiteral("Deal from &Code\u2026"));
    AddItem(file, QStringLiteral("&Restart"), {}, false);
    file->addSeparator();
    AddItem(file, QStringLiteral("&Open"));
    AddItem(file, QStringLiteral("&Save"), {}, false);
    AddItem(file, QStringLiteral("S&tatistics"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    AddItem(file, QStringLiteral("&About"));
    AddItem(file, QStringLiteral("e&Xit"), {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(QKeySequence::Quit)})
        ->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    AddItem(edit, QStringLiteral("&Copy Deal Code"), QKeySequence::keyBindings(QKeySequence::Copy), false);

    QMenu* move = bar->addMenu(QStringLiteral("&Move"));
    AddItem(move, QStringLiteral("&Undo"), QKeySequence::keyBindings(QKeySequence::Undo), false);
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    redo.removeAll(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redo.prepend(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    if (!redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redo.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    AddItem(move, QStringLiteral("Re&do"), redo, false);
    AddItem(move, QStringLiteral("&Hint"), {QKeySequence(Qt::Key_H)}, false);
    move->addSeparator();
    AddItem(move, QStringLiteral("Short Solutions"))->setCheckable(true);

    QMenu* type = bar->addMenu(QStringLiteral("&Type"));
    auto* sizes = new QActionGroup(&window);
    sizes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    sizes->addAction(AddItem(type, QStringLiteral("Custom")));
    for (int n = 3; n <= 10; ++n) {
        const QString size = n < 10 ? QStringLiteral("&%1").arg(n) : QStringLiteral("1&0");
        sizes->addAction(AddItem(type, QStringLiteral("%1 \u00D7 %2").arg(size).arg(n)));
    }
    for (QAction* item : sizes->actions())
        item->setCheckable(true);

    QMenu* speed = bar->addMenu(QStringLiteral("&Speed"));
    auto* speeds = new QActionGroup(&window);
    for (const char* text : {"X 0.&5", "X &1", "X &2", "X &4"}) {
        QAction* item = speeds->addAction(AddItem(speed, QString::fromLatin1(text)));
        item->setCheckable(true);
    }
    speeds->actions().at(2)->setChecked(true);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    auto* looks = new QActionGroup(&window);
    for (const char* text : {"&Classic", "&Modern"})
        looks->addAction(AddItem(view, QString::fromLatin1(text)))->setCheckable(true);
    looks->actions().at(0)->setChecked(true);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("Tilvane &Help"), QKeySequence::keyBindings(QKeySequence::HelpContents));
    AddItem(help, QStringLiteral("&About Tilvane"));

    // The arrow keys, which repeat while held, for the whole window.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(key));
        action->setAutoRepeat(true);
        window.addAction(action);
    }
}

// The game's first-start size: its start-up layout, 5880 x 3810 twips outside the frame with the
// menu bar in it, drawn at the largest factor in quarters at which it takes about half the screen's
// height. Gives that factor.
double SizeAsAFirstStart(QMainWindow& window)
{
    const int menu = window.menuBar()->heightForWidth(Pixels(5880, window.logicalDpiX()));
    const QSize layout(Pixels(5880, window.logicalDpiX()), Pixels(3810, window.logicalDpiY()) - menu);
    const double room = window.screen()->availableGeometry().height() / 2.0 - menu;
    const double factor = std::max(1.0, std::floor(4 * room / layout.height()) / 4);
    const int width = int(std::lround(layout.width() * factor));
    window.centralWidget()->setMinimumSize(layout);
    window.resize(width, int(std::lround(layout.height() * factor)) + window.menuBar()->heightForWidth(width));
    return factor;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tilvane"));
    auto* ground = new QWidget(&window);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, WindowBlue);
    ground->setPalette(palette);
    ground->setAutoFillBackground(true);
    window.setCentralWidget(ground);
    auto* splash = new SplashPicture(ground);
    AddMenus(window);

    window.move(Pixels(1950, window.logicalDpiX()), Pixels(1710, window.logicalDpiY()));
    const double factor = SizeAsAFirstStart(window);
    const auto scaled = [factor](double twips, int dpi) { return Pixels(twips * factor, dpi); };
    const int dpiX = window.logicalDpiX();
    const int dpiY = window.logicalDpiY();
    splash->setGeometry(scaled(840, dpiX), scaled(480, dpiY), scaled(4305, dpiX), scaled(2775, dpiY));
    window.show();
    return application.exec();
}
