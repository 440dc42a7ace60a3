/*
 * Answers the code checks of the layouts: whether the lookup database lists a document model or a
 * CFOP code, and whether a tax situation or rate text has an accepted shape. The database is
 * reached only through one CodeLookup held in a function-local static, which setCodeLookup
 * replaces; until then it asks modGeneral's lookup connection. Both table checks answer true
 * whenever isConnectionOpen is false. The pattern checks never touch the database.
 */
#include "core/layouts/CodeChecks.h"

#include "core/database/LookupQueries.h"
#include "core/layouts/NumericText.h"

namespace Lumis::modConvenios {

namespace {

// A lookup that cannot run (a missing table, say) refuses no code, as no connection does.
bool temLinhaNaBase(const QString &sql, const QVariant &value)
{
    // The value is bound as the query's only parameter.
    const std::unique_ptr<Recordset> linhas = modGeneral::AbreRecordset(sql, {value});
    const Result<bool> empty = modGeneral::RecordsetVazio(linhas.get());
    // A row counts as present unless the emptiness test succeeds and reports empty.
    return !(empty.isOk() && empty.value());
}

CodeLookup &installedLookup()
{
    // Built once on first use, so setCodeLookup overwrites this same instance.
    static CodeLookup consulta{modGeneral::isLookupConnectionOpen, temLinhaNaBase};
    return consulta;
}

bool hasRow(const QString &sql, const QVariant &value)
{
    return installedLookup().hasRow(sql, value);
}

bool sitTribAliquota(const QString &valor, std::initializer_list<QStringView> palavras)
{
    // A numeric text passes only with four or more characters that are all digits, so "123" and
    // "12.50" fail; words match exactly and case-sensitively.
    if (isNumber(valor))
        return valor.size() >= 4 && onlyDigits(valor);
    for (QStringView palavra : palavras)
        if (valor == palavra)
            return true;
    return false;
}

} // namespace

void setCodeLookup(CodeLookup consulta)
{
    installedLookup() = std::move(consulta);
}

bool isConnectionOpen()
{
    const CodeLookup &instalada = installedLookup();
    // Both functions must be set before aberta is called, so an empty CodeLookup reads as closed.
    return instalada.aberta && instalada.hasRow && instalada.aberta();
}

bool ExisteModelo(qint16 modelo)
{
    return !isConnectionOpen()
           || hasRow(QStringLiteral("SELECT * FROM TabModelosDF WHERE Codigo = ?"),
                     QString::number(modelo));
}

std::optional<bool> ExisteCFOP(const QString &cfop, int digitos)
{
    if (!isConnectionOpen())
        return true;
    const std::optional<qint16> codigo = toInt16(cfop);
    if (!codigo)
        return std::nullopt;
    // When the table holds no code of this length the code passes untested; for example, digitos 3
    // against a table of only four-digit codes answers true.
    if (!hasRow(QStringLiteral("SELECT 1 FROM CFOP WHERE length(Cfop_Codigo) = ? LIMIT 1"),
                digitos))
        return true;
    // Compared as an integer, so "05102" looks up 5102.
    return hasRow(QStringLiteral("SELECT * FROM CFOP WHERE Cfop_Codigo = ?"), int(*codigo));
}

bool ValidaSitTribAliquota(const QString &valor)
{
    return sitTribAliquota(valor, {u"I", u"F", u"N", u"CANC", u"DESC", u"ISS"});
}

bool ValidaSitTribAliquotaMes(const QString &valor)
{
    return sitTribAliquota(valor, {u"I", u"F", u"N", u"ISS"});
}

bool ValidaSitTributaria(const QString &valor)
{
    // For example, "040" passes, "180" fails on its second digit and "041" on its last.
    return isNumber(valor) && valor.size() >= 3 && QStringView(u"012").contains(valor.at(0))
           && valor.at(1) != u'8' && valor.back() == u'0';
}

} // namespace Lumis::modConvenios
