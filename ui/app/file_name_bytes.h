// SPDX-License-Identifier: GPL-3.0-or-later
// A file's name as the system holds it, bytes that need not be UTF-8, carried in a QString and back
// without the loss of QFile::decodeName, which turns every stray byte into the one replacement
// character: a name Latin-1 was written in, "caf\xe9.puz", would otherwise name no file.
#pragma once

#include <QByteArray>
#include <QString>

// Valid UTF-8 is decoded as such; each byte that is not part of it becomes a lone low surrogate,
// U+DC80 to U+DCFF, which no UTF-8 decodes to, so that FileNameBytes gives the bytes back exactly.
// The string travels as any other, through a QDataStream or a path made absolute.
QString FileNameFromBytes(const QByteArray& bytes);
QByteArray FileNameBytes(const QString& name);
