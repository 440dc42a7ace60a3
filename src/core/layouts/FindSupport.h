#pragma once

#include "core/dictionary/clsConvenio.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Lumis::modConvenios {

/// One entry of the find window's column list, for every version: the text shown and its item
/// data.
struct ColumnItem
{
    QString texto;
    int dado = 0;

    friend bool operator==(const ColumnItem &, const ColumnItem &) = default;
};

/// The record keys of \a convenio in dictionary order; empty without a dictionary.
QStringList recordTypeKeys(const clsConvenio *convenio);

/// The column list of \a tr: an empty entry, then every field by name ("TR" for the record key
/// "Tipo"). The entry at index k holds the 0-based start of the field shown at index k + 1, so
/// the start of the column chosen at index L is the data at L - 1; the last entry holds 0. Only
/// the empty entry without a record type.
QList<ColumnItem> columnItems(const clsTR *tr);

/// With \a porPosicao, the width of the field of \a tr that holds the 1-based character
/// position \a numero; otherwise the width of the field at the 0-based index \a numero. 0 when
/// there is no such field.
qint16 Find_LargurasTR(const clsTR *tr, int numero, bool porPosicao);

/// The 0-based index of the field of \a tr that starts at the document position \a posicao in
/// a line that starts at \a base; 0 when no field starts there.
qint16 Find_IndiceTR(const clsTR *tr, qint32 posicao, qint32 base);

} // namespace Lumis::modConvenios
