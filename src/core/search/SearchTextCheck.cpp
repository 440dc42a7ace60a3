#include "core/search/SearchTextCheck.h"

#include "core/document/RecordCharacters.h"

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

QString controlCharacterRefusal(SearchText role)
{
    if (role == SearchText::ToFind)
        return u"O texto a ser localizado não pode conter quebras de linha, tabulações ou "
               u"outros caracteres de controle, que nenhum registro contém."_s;
    return u"O texto de substituição não pode conter quebras de linha, tabulações ou outros "
           u"caracteres de controle: eles dividiriam ou danificariam os registros."_s;
}

QString unwritableCharacterRefusal(QStringView character, SearchText role)
{
    const QString named = u"o caractere \""_s + character.toString()
                          + u"\", que não existe no padrão de caracteres dos arquivos "
                            u"(Windows-1252)"_s;
    if (role == SearchText::ToFind)
        return u"O texto a ser localizado não pode conter "_s + named
               + u": nenhum registro o contém."_s;
    return u"O texto de substituição não pode conter "_s + named + u"."_s;
}

} // namespace

std::optional<QString> searchTextRefusal(QStringView text, SearchText role)
{
    // The texts follow the rule of the records themselves: what no record holds can neither
    // be found in one nor be written into one.
    const qsizetype index = firstNonRecordCharacter(text);
    if (index < 0)
        return std::nullopt;
    if (isControlCharacter(text.at(index)))
        return controlCharacterRefusal(role);
    return unwritableCharacterRefusal(characterAt(text, index), role);
}

} // namespace Lumis
