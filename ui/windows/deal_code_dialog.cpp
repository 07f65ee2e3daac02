// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/deal_code_dialog.h"

#include "ui/play/code_deal.h"
#include "ui/play/message_style.h"
#include "ui/windows/player_messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <optional>
#include <string_view>

namespace {

// Empty when the player cancels. The field starts with the text last typed, so a refused code can
// be edited.
std::optional<QString> AskForCode(QWidget& owner, const QString& typed)
{
    QInputDialog dialog(&owner);
    dialog.setWindowTitle(DealCodeWords::tr("Deal from Code"));
    //: The label over the field of File > Deal from Code…; 4x4-K7Q2M9AB is an example of a code.
    dialog.setLabelText(DealCodeWords::tr("Deal code, such as 4x4-K7Q2M9AB:"));
    dialog.setTextValue(typed);
    // The dialog still works if no field is found; it only lacks the accessible name.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setAccessibleName(DealCodeWords::tr("Deal code"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace

// A letter outside ASCII takes more than one byte, and one beyond the first plane two UTF-16 units.
QString CharacterAtByte(const QByteArray& utf8, std::size_t position)
{
    // Position is a byte offset into the UTF-8. Decoding from there lets "é" at byte 4 come back
    // whole, though it takes two bytes. A position past the end gives an empty string.
    const QString rest = QString::fromUtf8(utf8.mid(qsizetype(position)));
    return rest.left(!rest.isEmpty() && rest.front().isHighSurrogate() ? 2 : 1);
}

QString DealCodeWords::Refusal(const QString& text, const CodeReading& reading)
{
    // A reading without a fault, or a fault not listed here, ends at the empty string below.
    switch (reading.Fault) {
    case CodeFault::None:
        break;
    case CodeFault::NotACode:
        return tr("This is not a deal code. A deal code looks like 4x4-K7Q2M9AB: the columns, x, the rows, "
                  "a hyphen and 8 letters or digits.");
    case CodeFault::SizeOutOfRange:
        //: %1 and %2 are the columns and rows the code asks for.
        return tr("A board of %1 \u00D7 %2 cannot be dealt: the columns and the rows go from 3 to 10.")
            .arg(reading.Code.Cols)
            .arg(reading.Code.Rows);
    case CodeFault::UnknownLetter:
        // A space gets a sentence of its own rather than being quoted.
        if (reading.Letter == ' ')
            return tr("A deal code has no spaces inside it.");
        // The reading's position counts bytes of the same UTF-8 conversion, so the text is
        // converted again to find the letter.
        return tr("\u201C%1\u201D has no place in a deal code, which uses the digits and the letters A to Z "
                  "but I, L, O and U.")
            .arg(CharacterAtByte(text.toUtf8(), reading.Position));
    case CodeFault::WrongLength:
        // %n picks the plural form for the length found.
        return tr("A deal code has 8 letters or digits after the hyphen; this one has %n.", nullptr, reading.Length);
    }
    return QString();
}

CodeReading ReadDealCodeText(const QString& text)
{
    // The bytes outlive the view for as long as ReadDealCode runs.
    const QByteArray bytes = text.toUtf8();
    return ReadDealCode(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void AskAndDealFromCode(QWidget& owner, GamePlay& play, PlayerMessages& messages)
{
    QString typed;
    // The dialog comes back after each refusal, until a code deals or the player cancels.
    while (const std::optional<QString> answer = AskForCode(owner, typed)) {
        typed = *answer;
        const CodeReading reading = ReadDealCodeText(typed);
        if (reading.Fault == CodeFault::None) {
            DealFromCode(play, reading.Code);
            return;
        }
        messages.Show(DealCodeWords::Refusal(typed, reading), AlertTitle(), MessageStyle::ExclamationOk);
    }
}

void CopyDealCode(const Game& g)
{
    const std::string code = DealCodeOf(g);
    // An empty code leaves the clipboard as it was.
    if (!code.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(code));
}
