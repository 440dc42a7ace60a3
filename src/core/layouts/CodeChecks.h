#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace Lumis::modConvenios {

/// The lookup database as the code checks see it: whether its connection is open, and whether a
/// query with one bound value returns a row. User text reaches the query only as the bound value.
struct CodeLookup
{
    std::function<bool()> aberta;
    std::function<bool(const QString &sql, const QVariant &value)> hasRow;
};

/// Installs the lookup that the code checks ask, in place of the lookup database of the run
/// (modGeneral::gcnBanco); an empty one means that no connection is open, so every code passes.
void setCodeLookup(CodeLookup consulta);

/// Whether the lookup connection is open.
bool isConnectionOpen();

/// Whether the table of document models lists \a modelo; true when no connection is open.
bool ExisteModelo(qint16 modelo);

/// Whether the CFOP table lists \a cfop, read as a 16-bit number, of a layout that writes CFOP
/// codes with \a digitos digits; true when no connection is open, and true when the table holds
/// no code of that many digits (the three-digit codes of before 2003 are missing from a table of
/// today's codes, and it cannot tell a valid one from an invalid one). Nothing when the
/// connection is open and \a cfop is not such a number.
std::optional<bool> ExisteCFOP(const QString &cfop, int digitos);

/// A tax situation or rate: four digits or more, or one of "I", "F", "N", "CANC", "DESC", "ISS".
bool ValidaSitTribAliquota(const QString &valor);

/// As ValidaSitTribAliquota with the shorter list "I", "F", "N", "ISS".
bool ValidaSitTribAliquotaMes(const QString &valor);

/// A three-digit tax situation: numeric, at least three characters, first "0", "1" or "2",
/// second not "8", last "0".
bool ValidaSitTributaria(const QString &valor);

} // namespace Lumis::modConvenios
