// SPDX-License-Identifier: GPL-3.0-or-later
// The real Open dialog, run modally and driven as a player would: nothing of it stays behind.
#include "tests/ui/window_harness.h"

#include "ui/windows/file_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// The 3 x 3 game after 300 moves with rows 1 2 3 / 4 5 6 / 7 (blank) 8.
const QByteArray Game300("\x03\x03\x01\x2c\x01\x02\x03\x04\x05\x06\x07\xff\x08", 13);

// Top-level popups and tooltips that are on screen: the completion list, a menu, a tip.
QStringList VisiblePopups()
{
    QStringList popups;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && (widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip))
            popups << QString::fromLatin1(widget->metaObject()->className());
    return popups;
}

QFileDialog* ShownDialog()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// The file view the dialog shows: its list or its detail view.
QAbstractItemView* ShownFileView(QFileDialog& dialog)
{
    for (const char* name : {"listView", "treeView"})
        if (auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name)); view && view->isVisible())
            return view;
    return nullptr;
}

QModelIndex FileInView(QAbstractItemView& view, const QString& name)
{
    for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

// The folder is read in the background; a machine under load can take seconds.
constexpr int Patience = 30000;

// The name typed into the dialog until the completion list offers the file. The completion
// comes only from a folder already read, as a player waits for the list before typing.
bool TypeUntilOffered(QFileDialog& dialog, const QString& typed, const QString& file)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QAbstractItemView* view = ShownFileView(dialog);
    if (field == nullptr || field->completer() == nullptr || view == nullptr)
        return false;
    if (!QTest::qWaitFor([&] { return FileInView(*view, file).isValid(); }, Patience))
        return false;
    field->setFocus();
    QTest::keyClicks(field, typed);
    return QTest::qWaitFor([field] { return field->completer()->popup()->isVisible(); }, Patience);
}

QAbstractButton* DialogButton(QFileDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons == nullptr ? nullptr : buttons->button(which);
}

} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void nothingOfTheDialogOutlivesIt_data();
    void nothingOfTheDialogOutlivesIt();
    void dialogsComeUpOverTheWindow_data();
    void dialogsComeUpOverTheWindow();
};

void FileDialogTest::nothingOfTheDialogOutlivesIt_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("loads");
    QTest::newRow("Enter in the completion list") << "Enter" << true << true;
    QTest::newRow("the Open button") << "Open button" << true << true;
    QTest::newRow("a double-click on the file") << "double-click" << false << true;
    QTest::newRow("the Cancel button") << "Cancel button" << true << false;
    QTest::newRow("Escape twice") << "Escape" << true << false;
    QTest::newRow("the dialog's window closing") << "close" << true << false;
}

// With the completion list up (a double-click comes with none), the dialog is closed one way or
// another. Afterwards no popup is left on screen to swallow input: the next click on a tile,
// through the window system as a player's click comes, moves the tile.
void FileDialogTest::nothingOfTheDialogOutlivesIt()
{
    QFETCH(QString, closing);
    QFETCH(bool, typed);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    QFile file(folder.filePath("sunday.puz"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Game300);
    file.close();
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 0 / 7 8 6", 5);
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    GameFileDialog::Of(h.form).SetStartingFolder(folder.path());

    bool driven = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = ShownDialog();
        QVERIFY(dialog != nullptr);
        // A step that fails returns early; the dialog must still end, or the test would wait for ever.
        QTimer::singleShot(2 * Patience, dialog, [dialog] { dialog->reject(); });
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        if (typed)
            QVERIFY(TypeUntilOffered(*dialog, "sunday", "sunday.puz"));
        const QHash<QString, std::function<void()>> close{
            {"Enter", [&] { QTest::keyClick(dialog->windowHandle(), Qt::Key_Return); }},
            {"Open button", [&] { DialogButton(*dialog, QDialogButtonBox::Open)->click(); }},
            {"double-click",
                [&] {
                    QAbstractItemView* view = ShownFileView(*dialog);
                    QVERIFY(view != nullptr);
                    QModelIndex index;
                    const auto listed = [&] { return (index = FileInView(*view, "sunday.puz")).isValid(); };
                    QVERIFY(QTest::qWaitFor(listed, Patience));
                    const QPoint at = view->visualRect(index).center();
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
                }},
            {"Cancel button", [&] { DialogButton(*dialog, QDialogButtonBox::Cancel)->click(); }},
            {"Escape",
                [&] {
                    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
                    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
                }},
            {"close", [&] { dialog->close(); }},
        };
        close.value(closing)();
        driven = true;
    });
    Probe(h.form).OpenItem->trigger();

    QVERIFY(driven);
    QVERIFY(!GameFileDialog::Of(h.form).isVisible());
    QCOMPARE(h.g().MoveCount, std::int16_t(loads ? 300 : 5));
    QCOMPARE(VisiblePopups(), QStringList());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // Tile 8 stands beside the loaded game's blank, tile 6 below the other's.
    QPushButton* tile = Probe(h.form).TileButtons[loads ? 8 : 6];
    const std::int16_t moves = h.g().MoveCount;
    const QPoint at = tile->mapTo(&h.form, tile->rect().center());
    QTest::mouseClick(h.form.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(h.g().MoveCount, std::int16_t(moves + 1));
}

void FileDialogTest::dialogsComeUpOverTheWindow_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char* dialog : {"Open", "Save", "message box"})
        QTest::newRow(dialog) << dialog;
}

// Wherever the window stands, each showing comes up with its frame centred on the window's frame,
// moved only as far as it takes to keep it on the screen: the reused file dialog follows the
// window, and a window in a corner does not push the dialog off the screen.
void FileDialogTest::dialogsComeUpOverTheWindow()
{
    QFETCH(QString, dialog);
    WindowHarness h;
    h.Show(4, 3, "1 2 3 4 / 5 6 7 8 / 9 10 0 11", 17);
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    const QRect area = h.form.screen()->availableGeometry();
    QRect shown;
    h.form.Messages().SetRunner([&shown](QMessageBox& box) {
        box.show();
        shown = box.frameGeometry();
        box.close();
        return QMessageBox::Ok;
    });
    const auto show = [&] {
        shown = QRect();
        if (dialog == "message box") {
            h.form.Messages().Show("Error reading", "ALERT", MessageStyle::ExclamationOk);
            return;
        }
        QTimer::singleShot(0, [&shown] {
            QFileDialog* fileDialog = ShownDialog();
            QVERIFY(fileDialog != nullptr);
            shown = fileDialog->frameGeometry();
            fileDialog->reject();
        });
        (dialog == "Open" ? Probe(h.form).OpenItem : Probe(h.form).SaveItem)->trigger();
    };

    const QSize window = h.form.frameGeometry().size();
    const QPoint places[] = {area.center() - QPoint(window.width(), window.height()) / 2, area.topLeft(),
        area.bottomRight() - QPoint(window.width(), window.height()) + QPoint(1, 1), area.topLeft() + QPoint(40, 30)};
    for (const QPoint& place : places) {
        h.form.move(place);
        QTRY_COMPARE(h.form.frameGeometry().topLeft(), place);
        show();
        QVERIFY(shown.isValid());
        QRect centred(QPoint(), shown.size());
        centred.moveCenter(h.form.frameGeometry().center());
        const QPoint expected(std::clamp(centred.left(), area.left(), area.right() + 1 - shown.width()),
            std::clamp(centred.top(), area.top(), area.bottom() + 1 - shown.height()));
        QVERIFY2((shown.topLeft() - expected).manhattanLength() <= 2,
            qPrintable(QStringLiteral("window at %1,%2: dialog at %3,%4, expected %5,%6")
                           .arg(place.x())
                           .arg(place.y())
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(expected.x())
                           .arg(expected.y())));
        QVERIFY(area.contains(shown));
    }
}

QTEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
