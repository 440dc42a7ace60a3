#pragma once

#include "core/layouts/legacy/LegacyColumns.h"
#include "core/layouts/legacy/LegacyReplacement.h"

#include <optional>

namespace Lumis {

/// The legacy layout version of an open file's version name (modDocument::gsConvenio), as its
/// row of the version table gives it; none for a version with a layout dictionary, or any other
/// name.
std::optional<LegacyVersion> legacyVersionFromName(QStringView versionName);

/// The find window's questions to one legacy layout version, under the module names the rest of
/// the program knows them by (modConv31_99, modConv66_98).
template<LegacyVersion Version>
struct LegacyModule
{
    /// The record keys, for the find window's record-type lists.
    static QStringList MontaCboTr() { return legacyRecordKeys(Version); }
    /// The column list of record type \a tipo (legacyColumnItems).
    static QList<LegacyColumnItem> MontaCboColunas(QStringView tipo)
    {
        return legacyColumnItems(Version, tipo);
    }
    /// The width of a field of \a tipo by position or by column (legacyFieldWidth).
    static qint16 TamanhoCampo(QStringView tipo, qint32 n, bool porPosicao)
    {
        return legacyFieldWidth(Version, tipo, n, porPosicao);
    }
    /// The column of \a tipo that starts at \a offset (legacyColumnIndex).
    static qint16 IndiceColuna(QStringView tipo, qint32 offset, qint32 inicioLinha)
    {
        return legacyColumnIndex(Version, tipo, offset, inicioLinha);
    }
    /// Whether \a valor may replace column \a coluna of \a tipo (legacyReplacementAllowed).
    static bool ValidaSubstituicao(QStringView tipo, int coluna, QString &valor,
                                   const MessageSink &message)
    {
        return legacyReplacementAllowed(Version, tipo, coluna, valor, message);
    }
};

} // namespace Lumis

namespace Lumis::modConv31_99 {
using Module = LegacyModule<LegacyVersion::Conv31_99>;
inline constexpr auto MontaCboTr_3199 = &Module::MontaCboTr;
inline constexpr auto MontaCboColunas = &Module::MontaCboColunas;
inline constexpr auto TamanhoCampo = &Module::TamanhoCampo;
inline constexpr auto IndiceColuna = &Module::IndiceColuna;
inline constexpr auto ValidaSubstituicao = &Module::ValidaSubstituicao;
} // namespace Lumis::modConv31_99

namespace Lumis::modConv66_98 {
using Module = LegacyModule<LegacyVersion::Conv66_98>;
inline constexpr auto MontaCboTr_6698 = &Module::MontaCboTr;
inline constexpr auto MontaCboColunas = &Module::MontaCboColunas;
inline constexpr auto TamanhoCampo = &Module::TamanhoCampo;
inline constexpr auto IndiceColuna = &Module::IndiceColuna;
inline constexpr auto ValidaSubstituicao = &Module::ValidaSubstituicao;
} // namespace Lumis::modConv66_98
