#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Lumis::modTRs {

/// The document-model code that the legacy layouts look up for \a valor: its first character, or
/// its first and last characters when it is longer (middle characters are not looked at), read
/// as a whole number; nothing when one of those characters is not a digit.
std::optional<int> CodigoModelo(QStringView valor);

/// True when \a valor (without surrounding blanks; letter codes are accepted by the callers
/// before) names a document model of the lookup database (the code of CodigoModelo, without
/// leading zeros), or when no database is open or the lookup cannot run.
bool ValidaModelo_3199(QStringView valor);
bool ValidaModelo_6698(QStringView valor);

/// The "Situação Tributária/Alíquota" code of record 60A: a rate other than 0 (\a numerica set
/// true) or one of "F", "I", "N", "CANC", "DESC", "ISS" (\a numerica set false); its first four
/// characters must not mix digits and letters. \a numerica is written only when it passes.
bool ValidaSitTribAliquota(QStringView valor, bool &numerica);

/// The tax-situation code of record 75: first digit 0 to 2, second 0 to 7 or 9, last 0.
bool ValidaSitTributaria(QStringView valor);

/// Which box of a type/total pair of the totals record a refusal points at.
enum class PairBox { Tipo, Total };

/// Why a type/total pair of the totals record was refused, and the box to correct.
struct PairRefusal
{
    QString message;
    PairBox focus;
};

/// Checks of the type/total pair number \a n (its text, "1" to "9") of the totals record, in the
/// three layout versions that have their own: nothing when the pair is accepted, otherwise the
/// message the warning box shows and the box that gets the focus.
std::optional<PairRefusal> ValidaTipoTotal90_14202(QStringView tipo, QStringView total,
                                                   QStringView n);
std::optional<PairRefusal> ValidaTipoTotal90_3199(QStringView tipo, QStringView total,
                                                  QStringView n);
std::optional<PairRefusal> ValidaTipoTotal90_6698(QStringView tipo, QStringView total,
                                                  QStringView n);

} // namespace Lumis::modTRs
