#pragma once

#include "core/layouts/legacy/LegacyColumns.h"
#include "core/layouts/legacy/LegacyReplacement.h"

/// What the find window asks of the 31/99 layout: record types, columns, widths and the
/// replacement check. Columns are numbered as LegacyColumns.h describes.
namespace Lumis::modConv31_99 {

inline constexpr LegacyVersion Versao = LegacyVersion::Conv31_99;

/// The record keys, for the find window's record-type lists.
inline QStringList MontaCboTr_3199()
{
    return legacyRecordKeys(Versao);
}

/// The column list of record type \a tipo (legacyColumnItems).
inline QList<LegacyColumnItem> MontaCboColunas(QStringView tipo)
{
    return legacyColumnItems(Versao, tipo);
}

/// The width of a field of record type \a tipo, by position or by column (legacyFieldWidth).
inline qint16 TamanhoCampo(QStringView tipo, qint32 n, bool porPosicao)
{
    return legacyFieldWidth(Versao, tipo, n, porPosicao);
}

/// The column of record type \a tipo that starts at \a offset (legacyColumnIndex).
inline qint16 IndiceColuna(QStringView tipo, qint32 offset, qint32 inicioLinha)
{
    return legacyColumnIndex(Versao, tipo, offset, inicioLinha);
}

/// Whether \a valor may replace column \a coluna of record type \a tipo; refusals are shown
/// through \a mensagem (legacyReplacementAllowed).
inline bool ValidaSubstituicao(QStringView tipo, int coluna, QString &valor,
                               const MessageSink &mensagem)
{
    return legacyReplacementAllowed(Versao, tipo, coluna, valor, mensagem);
}

} // namespace Lumis::modConv31_99
