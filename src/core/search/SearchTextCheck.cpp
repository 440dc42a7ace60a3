/*
 * Refuses a text to find or a replacement text holding any character below U+0020, with a message
 * worded for which of the two it is.
 */
#include "core/search/SearchTextCheck.h"

#include <algorithm>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t FirstPrintable = u' ';

bool holdsControlCharacter(QStringView text)
{
    // Every UTF-16 unit below the space counts, so a tab (9) or line feed (10) is caught and the
    // space itself is not.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < FirstPrintable; });
}

} // namespace

std::optional<QString> searchTextRefusal(QStringView text, SearchText role)
{
    if (!holdsControlCharacter(text))
        return std::nullopt;
    if (role == SearchText::ToFind)
        return u"O texto a ser localizado não pode conter quebras de linha, tabulações ou "
               u"outros caracteres de controle, que nenhum registro contém."_s;
    return u"O texto de substituição não pode conter quebras de linha, tabulações ou outros "
           u"caracteres de controle: eles dividiriam ou danificariam os registros."_s;
}

} // namespace Lumis
