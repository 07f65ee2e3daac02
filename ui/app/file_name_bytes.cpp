// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/file_name_bytes.h"

#include <QStringView>

namespace {

constexpr char16_t FirstStrayByte = 0xDC80;
constexpr char16_t LastStrayByte = 0xDCFF;

bool IsContinuation(unsigned char byte, unsigned char lowest = 0x80, unsigned char highest = 0xBF)
{
    return byte >= lowest && byte <= highest;
}

// The length of the UTF-8 sequence at `at`, or 0 when it is no valid one: overlong forms, surrogates
// and code points beyond U+10FFFF included.
qsizetype SequenceAt(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) {
        return at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return IsContinuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char lowest = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char highest = lead == 0xED ? 0x9F : 0xBF;
        return IsContinuation(byte(1), lowest, highest) && IsContinuation(byte(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char lowest = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char highest = lead == 0xF4 ? 0x8F : 0xBF;
        return IsContinuation(byte(1), lowest, highest) && IsContinuation(byte(2)) && IsContinuation(byte(3)) ? 4 : 0;
    }
    return 0;
}

// A low surrogate after a high one is half of a character beyond U+FFFF, not a stray byte.
bool IsStrayByte(const QString& name, qsizetype at)
{
    const char16_t unit = name[at].unicode();
    return unit >= FirstStrayByte && unit <= LastStrayByte && (at == 0 || !name[at - 1].isHighSurrogate());
}

} // namespace

QString FileNameFromBytes(const QByteArray& bytes)
{
    QString name;
    qsizetype valid = 0; // where the run of valid UTF-8 not yet decoded begins
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = SequenceAt(bytes, at); length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + valid, at - valid);
        name += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at])));
        valid = ++at;
    }
    name += QString::fromUtf8(bytes.constData() + valid, bytes.size() - valid);
    return name;
}

QByteArray FileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype plain = 0; // where the run of characters not yet encoded begins
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (!IsStrayByte(name, at))
            continue;
        bytes += QStringView(name).sliced(plain, at - plain).toUtf8();
        bytes += char(name[at].unicode() - 0xDC00);
        plain = at + 1;
    }
    bytes += QStringView(name).sliced(plain).toUtf8();
    return bytes;
}
