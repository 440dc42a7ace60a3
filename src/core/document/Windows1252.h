#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// The one codec pair of the fiscal files: single-byte Windows-1252 text.
///
/// Every byte decodes to exactly one character and back, the five bytes that Windows-1252
/// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) included: they decode to the control
/// characters of the same value, so a decoded text encodes to the very same bytes.
namespace Lumis::Windows1252 {

QString decode(QByteArrayView bytes);
/// Decodes \a bytes into the characters from \a out on, one for each byte; answers the position
/// after the last one written.
QChar *decodeInto(QByteArrayView bytes, QChar *out);
/// Characters that Windows-1252 cannot write become '?'.
QByteArray encode(QStringView text);
/// Whether Windows-1252 writes \a character as a byte of its own rather than as '?'.
bool canEncode(QChar character);

} // namespace Lumis::Windows1252
