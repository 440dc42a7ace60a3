/*
 * Decides whether text can be written as one record line. A character qualifies when it is at or
 * above U+0020 and Windows-1252 gives it a byte of its own. The line is scanned for the first
 * character that fails this test, that position is widened to a whole surrogate pair, and a
 * Portuguese message is built for the user around it.
 */
#include "core/document/RecordCharacters.h"

#include "core/document/Windows1252.h"

#include <algorithm>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t FirstPrintable = u' ';

} // namespace

bool isControlCharacter(QChar character)
{
    // Space (U+0020) is the first printable character, so tab and line feed count as control
    // characters.
    return character.unicode() < FirstPrintable;
}

bool isRecordCharacter(QChar character)
{
    return !isControlCharacter(character) && Windows1252::canEncode(character);
}

qsizetype firstNonRecordCharacter(QStringView text)
{
    // A surrogate half never has a Windows-1252 byte, so a well-formed pair stops the scan at its
    // high half.
    const auto found = std::find_if_not(text.begin(), text.end(), isRecordCharacter);
    // An empty text, or one whose characters all pass, gives -1.
    return found == text.end() ? -1 : qsizetype(found - text.begin());
}

QStringView characterAt(QStringView text, qsizetype index)
{
    // A high surrogate at the end of the text, or one not followed by a low half, yields a single
    // code unit.
    const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size()
                      && text.at(index + 1).isLowSurrogate();
    return text.sliced(index, pair ? 2 : 1);
}

std::optional<QString> recordLineRefusal(QStringView line)
{
    const qsizetype index = firstNonRecordCharacter(line);
    if (index < 0)
        return std::nullopt;
    // The index is 0-based and the message shows it 1-based, so index 4 reads as "5".
    const QString position = QString::number(index + 1);
    if (isControlCharacter(line.at(index)))
        return u"O registro não pode ser gravado porque contém uma quebra de linha, tabulação ou "
               u"outro caractere de controle na posição "_s
               + position + u", que dividiria ou danificaria o registro."_s;
    return u"O registro não pode ser gravado porque o caractere \""_s
           + characterAt(line, index).toString() + u"\" da posição "_s + position
           + u" não existe no padrão de caracteres dos arquivos (Windows-1252)."_s;
}

} // namespace Lumis
