// SPDX-License-Identifier: GPL-3.0-or-later
// Deal codes in the window: File > Deal from Code… deals the code's board or says what is wrong
// with it, Edit > Copy Deal Code puts the code on the clipboard, and Ctrl+C in a text field copies
// the field's text.
#include "tests/ui/key_presses.h"
#include "tests/ui/saved_game_support.h"

#include "core/deal_code.h"

#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

// Answers each Deal from Code dialog in turn with the next answer, none cancelling, and notes
// what each came up with.
class DialogAnswers {
public:
    explicit DialogAnswers(std::vector<std::optional<QString>> answers) : Answers(std::move(answers))
    {
        Poll.setInterval(5);
        Poll.callOnTimeout([this] { AnswerOpenDialog(); });
        Poll.start();
    }

    QStringList ShownTexts;
    QStringList Labels;
    QStringList FieldNames;

private:
    void AnswerOpenDialog()
    {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        ShownTexts << dialog->textValue();
        Labels << dialog->labelText();
        const QLineEdit* field = dialog->findChild<QLineEdit*>();
        FieldNames << (field != nullptr ? field->accessibleName() : QString());
        if (Next >= Answers.size() || !Answers[Next]) {
            ++Next;
            dialog->reject();
            return;
        }
        dialog->setTextValue(*Answers[Next++]);
        dialog->accept();
    }

    std::vector<std::optional<QString>> Answers;
    std::size_t Next = 0;
    QTimer Poll;
};

} // namespace

class DealCodeTest : public QObject {
    Q_OBJECT

private slots:
    void aCodeDealsItsBoard_data();
    void aCodeDealsItsBoard();
    void aMalformedCodeIsRefusedAndAskedAgain_data();
    void aMalformedCodeIsRefusedAndAskedAgain();
    void cancelDealsNothing();
    void copyPutsTheCodeOnTheClipboard();
    void aBoardFromAFileHasNoCodeToCopy();
    void ctrlCInATextFieldCopiesTheField();
};

void DealCodeTest::aCodeDealsItsBoard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("board");
    QTest::newRow("3 x 3") << "3x3-K7Q2M9AB"
                           << "3x3-K7Q2M9AB"
                           << "2 4 6 / 8 5 1 / 3 7 0";
    QTest::newRow("any case, spaces around") << "  5X3-7zq4hn2c "
                                             << "5x3-7ZQ4HN2C"
                                             << "4 13 9 11 6 / 12 8 5 1 3 / 10 14 7 2 0";
    QTest::newRow("O as 0") << "3x3-oOoOoOoO"
                            << "3x3-00000000"
                            << "7 2 1 / 6 3 4 / 5 8 0";
}

// The board, its size on screen, and the code kept for Copy, whatever was in play before.
void DealCodeTest::aCodeDealsItsBoard()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, board);
    WindowHarness h;
    Probe(h.form).SizeItems[1]->trigger();
    DialogAnswers answers({typed});

    Probe(h.form).DealFromCodeItem->trigger();

    QCOMPARE(QString::fromStdString(BoardText(h.g())), board);
    QCOMPARE(QString::fromStdString(DealCodeOf(h.g())), code);
    QCOMPARE(VisibleTiles(h.form), h.g().NumCols * h.g().NumRows - 1);
    QCOMPARE(answers.ShownTexts, QStringList{QString()});
    QCOMPARE(answers.FieldNames, QStringList{"Deal code"});
    QVERIFY(h.boxes.empty());
    QVERIFY(Probe(h.form).CopyDealCodeItem->isEnabled());
    QCOMPARE(h.g().MoveCount, 0);
}

void DealCodeTest::aMalformedCodeIsRefusedAndAskedAgain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no code at all")
        << "hello"
        << "This is not a deal code. A deal code looks like 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 "
           "letters or digits.";
    QTest::newRow("size") << "11x4-K7Q2M9AB"
                          << "A board of 11 \u00D7 4 cannot be dealt: the columns and the rows go from 3 to 10.";
    QTest::newRow("letter") << "4x4-K7Q2M9AU"
                            << "\u201CU\u201D has no place in a deal code, which uses the digits and the letters A "
                               "to Z but I, L, O and U.";
    QTest::newRow("letter beyond ASCII")
        << "4x4-K7\u00C9Q2M9A"
        << "\u201C\u00C9\u201D has no place in a deal code, which uses the digits and the letters A to Z but I, L, O "
           "and U.";
    QTest::newRow("space inside") << "4x4-K7Q2 M9AB"
                                  << "A deal code has no spaces inside it.";
    QTest::newRow("short") << "4x4-K7Q2M9A"
                           << "A deal code has 8 letters or digits after the hyphen; this one has 7.";
}

// The box names what is wrong, the board stays, and the dialog comes back with the text to mend.
void DealCodeTest::aMalformedCodeIsRefusedAndAskedAgain()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    WindowHarness h;
    h.Show(3, 3, "1 2 3 / 4 5 0 / 7 8 6");
    DialogAnswers answers({typed, QStringLiteral("4x4-K7Q2M9AB")});

    Probe(h.form).DealFromCodeItem->trigger();

    QCOMPARE(int(h.boxes.size()), 1);
    QCOMPARE(h.boxes[0].Text, message);
    QCOMPARE(h.boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(h.boxes[0].MoveButtons, QString("enabled"));
    QCOMPARE(answers.ShownTexts, (QStringList{QString(), typed}));
    QCOMPARE(BoardText(h.g()), std::string("15 13 1 9 / 14 7 10 4 / 6 8 11 12 / 3 5 2 0"));
}

void DealCodeTest::cancelDealsNothing()
{
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    const std::string before = BoardText(h.g());
    const std::string code = DealCodeOf(h.g());
    DialogAnswers answers({std::nullopt});

    Probe(h.form).DealFromCodeItem->trigger();

    QCOMPARE(answers.ShownTexts.size(), 1);
    QCOMPARE(BoardText(h.g()), before);
    QCOMPARE(DealCodeOf(h.g()), code);
    QVERIFY(h.boxes.empty());
}

// The code copied deals the board on screen again, on this machine or any other.
void DealCodeTest::copyPutsTheCodeOnTheClipboard()
{
    WindowHarness h;
    QVERIFY(!Probe(h.form).CopyDealCodeItem->isEnabled());
    Probe(h.form).SizeItems[2]->trigger();
    const std::string dealt = BoardText(h.g());
    QApplication::clipboard()->setText(QStringLiteral("before"));

    Probe(h.form).CopyDealCodeItem->trigger();

    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied.left(4), QString("5x5-"));
    WindowHarness other;
    DialogAnswers answers({copied});
    Probe(other.form).DealFromCodeItem->trigger();
    QCOMPARE(BoardText(other.g()), dealt);

    // Restart keeps the code, and Ctrl+C, the item's key, reaches it from anywhere in the window.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    Probe(h.form).RestartItem->trigger();
    QVERIFY(Activate(&h.form));
    QTest::keyClick(KeyReceiver(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void DealCodeTest::aBoardFromAFileHasNoCodeToCopy()
{
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    QVERIFY(Probe(h.form).CopyDealCodeItem->isEnabled());
    Scratch folder;
    folder.Write("game.puz", Game300);
    h.form.Files().OpenFile(folder.Path("game.puz"));
    QCOMPARE(BoardText(h.g()), std::string("1 2 3 / 4 5 6 / 7 0 8"));
    QVERIFY(!Probe(h.form).CopyDealCodeItem->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(Activate(&h.form));
    QTest::keyClick(KeyReceiver(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
}

// A text field with the focus asks for Ctrl+C before the window's item does: the field's own
// text is copied, in the main window and in Deal from Code's dialog, with a code to copy in play.
void DealCodeTest::ctrlCInATextFieldCopiesTheField()
{
    WindowHarness h;
    Probe(h.form).SizeItems[0]->trigger();
    QVERIFY(Probe(h.form).CopyDealCodeItem->isEnabled());
    QVERIFY(Activate(&h.form));
    auto* field = new QLineEdit(QStringLiteral("field text"), h.form.centralWidget());
    field->show();
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("field text"));
    delete field;

    QString copied;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        QVERIFY(Activate(dialog));
        auto* typed = dialog->findChild<QLineEdit*>();
        QVERIFY(typed != nullptr);
        typed->setFocus();
        typed->setText(QStringLiteral("4x4-TYPED"));
        typed->selectAll();
        QTest::keyClick(typed, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        dialog->reject();
    });
    Probe(h.form).DealFromCodeItem->trigger();
    QCOMPARE(copied, QString("4x4-TYPED"));
}

QTEST_MAIN(DealCodeTest)
#include "deal_code_test.moc"
