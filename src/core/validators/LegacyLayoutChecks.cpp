/*
 * Checks fields of the legacy record layouts. Document-model codes are read by CodigoModelo and
 * looked up in TabModelosDF. It also checks the tax-situation codes of records 60A and 75 and the
 * type/total pairs of the totals record. A pair refusal carries the warning text and the box to
 * focus. The 3199 and 6698 pair checks differ only in what counts as a filled box and share
 * pairMessage, while 14202 tests its conditions in a fixed order.
 */
#include "core/validators/LegacyLayoutChecks.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"
#include "core/database/LookupQueries.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Lumis::modTRs {

namespace {

bool ehLetra(QChar c)
{
    // Capitals only; ValidaSitTribAliquota upper-cases its text before asking.
    return c >= u'A' && c <= u'Z';
}

/// The digit \a c stands for, or nothing.
std::optional<int> digito(QChar c)
{
    return isAsciiDigit(c) ? std::optional<int>(c.digitValue()) : std::nullopt;
}

bool emBranco(QStringView texto)
{
    return trimBlanks(texto).isEmpty();
}

bool zero(QStringView texto)
{
    return leadingValue(texto) == 0.0;
}

// The document models are kept in the lookup database; while no connection is open every
// code is accepted. A lookup that cannot run refuses nothing either.
bool modeloNaBase(int codigo)
{
    // The code goes in as its decimal text, so a field "05" looks up 5.
    const std::unique_ptr<Recordset> modelos = modGeneral::AbreRecordset(
            u"SELECT * FROM TabModelosDF WHERE Codigo = ?"_s, {QString::number(codigo)});
    const Result<bool> empty = modGeneral::RecordsetVazio(modelos.get());
    // Refuses only when the lookup ran and found no row.
    return !(empty.isOk() && empty.value());
}

bool modelListed(QStringView valor)
{
    const std::optional<int> codigo = CodigoModelo(valor);
    return codigo && modeloNaBase(*codigo);
}

PairRefusal refusal(const QString &message, PairBox focus)
{
    return PairRefusal{message, focus};
}

std::optional<PairRefusal> pairMessage(bool tipoPreenchido, bool totalPreenchido, QStringView n)
{
    // Both boxes filled or both empty passes; when only one is filled, the message names the
    // missing box. Example with n "3" and a type alone: "Informe o Total do 3º Tipo", with the
    // focus on Total.
    if (tipoPreenchido && !totalPreenchido)
        return refusal(u"Informe o Total do "_s + n + u"º Tipo"_s, PairBox::Total);
    if (totalPreenchido && !tipoPreenchido)
        return refusal(u"Informe o Tipo do "_s + n + u"º Total"_s, PairBox::Tipo);
    return std::nullopt;
}

} // namespace

std::optional<int> CodigoModelo(QStringView valor)
{
    if (valor.isEmpty())
        return std::nullopt;
    const std::optional<int> primeiro = digito(valor.front());
    // A one-character text is its own code: "7" gives 7.
    if (!primeiro || valor.size() == 1)
        return primeiro;
    const std::optional<int> ultimo = digito(valor.back());
    if (!ultimo)
        return std::nullopt;
    // Example: "55" gives 55, "5X5" also gives 55, and "04" gives 4.
    return *primeiro * 10 + *ultimo;
}

bool ValidaModelo_3199(QStringView valor)
{
    return modelListed(valor);
}

bool ValidaModelo_6698(QStringView valor)
{
    return modelListed(valor);
}

bool ValidaSitTribAliquota(QStringView valor, bool &numerica)
{
    // Only the first four characters are classed, so "ISS" is judged by all its characters and
    // "17000" by its first four.
    const QString start = valor.left(4).toString().toUpper();
    const bool temDigito = std::any_of(start.cbegin(), start.cend(), isAsciiDigit);
    const bool temLetra = std::any_of(start.cbegin(), start.cend(), ehLetra);
    // An empty start has neither class and "12AB" has both; either way the code fails.
    if (temDigito == temLetra)
        return false; // neither, or both mixed
    if (temDigito) {
        // A rate that reads zero, such as "0000", is refused.
        if (zero(valor))
            return false;
        numerica = true;
        return true;
    }
    static const QStringList codigos{u"F"_s, u"I"_s, u"N"_s, u"CANC"_s, u"DESC"_s, u"ISS"_s};
    // The whole trimmed text must be a code: " f " passes as "F", and "FX" fails.
    if (!codigos.contains(trimBlanks(valor).toUpper()))
        return false;
    numerica = false;
    return true;
}

bool ValidaSitTributaria(QStringView valor)
{
    // The last character may be the second one: "00" passes, while "080" fails on its second
    // digit.
    if (valor.size() < 2)
        return false;
    const std::optional<int> primeiro = digito(valor.at(0));
    const std::optional<int> segundo = digito(valor.at(1));
    const std::optional<int> ultimo = digito(valor.back());
    return primeiro && *primeiro <= 2 && segundo && *segundo != 8 && ultimo && *ultimo == 0;
}

std::optional<PairRefusal> ValidaTipoTotal90_14202(QStringView tipo, QStringView total,
                                                   QStringView n)
{
    if (emBranco(tipo) && emBranco(total))
        return std::nullopt;
    // The order decides which fault is reported: a blank type is named even when the total is also
    // wrong, and a zero type comes before any fault of the total.
    if (emBranco(tipo))
        return refusal(u"Quando o tipo de registro for brancos o total do tipo de registro deve "
                       u"ser brancos. Altere o registro que contém o "_s
                               + n + u"º Tipo e/ou "_s + n + u"º Total "_s,
                       PairBox::Tipo);
    if (zero(tipo))
        return refusal(u"Tipo de registro não pode ser zero. Altere o registro que contém o "_s + n
                               + u"º Tipo"_s,
                       PairBox::Tipo);
    if (emBranco(total))
        return refusal(u"Total do tipo de registro não pode ser brancos. Altere o registro que "
                       u"contém o "_s
                               + n + u"º Total "_s,
                       PairBox::Total);
    if (zero(total))
        return refusal(u"Total do tipo de registro não pode ser zero. Altere o registro que contém "
                       u"o "_s + n
                               + u"º Total "_s,
                       PairBox::Total);
    return std::nullopt;
}

std::optional<PairRefusal> ValidaTipoTotal90_3199(QStringView tipo, QStringView total,
                                                  QStringView n)
{
    // Here either box counts as filled when it is not zero.
    return pairMessage(!zero(tipo), !zero(total), n);
}

std::optional<PairRefusal> ValidaTipoTotal90_6698(QStringView tipo, QStringView total,
                                                  QStringView n)
{
    // Here the type counts as filled when it is not blank, and the total when it is not zero.
    return pairMessage(!emBranco(tipo), !zero(total), n);
}

} // namespace Lumis::modTRs
