/*
 * Validates the values of a record dialog by the dictionary's check codes. Both versions run the
 * same checks, and what differs between them is carried in VersionRules. validateFields walks the
 * record's boxed fields in line order and hands each trimmed box text to validateField.
 * validateField runs the mandatory and numeric-format tests, then regraDoCodigo dispatches on the
 * check code to a predicate or helper. A verdict is an optional message: empty accepts, and a
 * value is the text to show. Model and CFOP lookups go through the modConvenios code checks, so
 * they pass when no lookup connection is open.
 */
#include "core/layouts/FieldRules.h"

#include "core/dictionary/modConvenios.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/NumericText.h"
#include "core/common/Blanks.h"
#include "core/validators/FieldValidators.h"

#include <algorithm>

namespace Lumis {

namespace {

using Veredito = std::optional<QString>;

// The empty verdict that every accepting path returns.
const Veredito aceito = std::nullopt;

bool umDe(const QString &valor, std::span<const QStringView> aceitos)
{
    // Whole strings compared exactly and case-sensitively.
    return std::find(aceitos.begin(), aceitos.end(), valor) != aceitos.end();
}

bool umDe(const QString &valor, std::initializer_list<QStringView> aceitos)
{
    return umDe(valor, std::span(aceitos.begin(), aceitos.size()));
}

bool soLetrasEDigitos(const QString &valor)
{
    // Upper-casing lets small letters pass; any other character, such as "-" or an accented
    // letter, refuses the value.
    for (QChar c : valor.toUpper())
        if (!(isAsciiDigit(c) || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

bool ufOuExterior(const QString &valor)
{
    // "EX" passes in any case, since "ex" upper-cases to it.
    return modGeneral::ValidaUF(valor) || valor.toUpper() == u"EX";
}

// An internal fault of the check, reported as the program reports a trapped failure.
QString falhaInterna(const VersionRules &version, int numero, const QString &descricao)
{
    // For example, module "modConv142_02" with 6 and "Overflow" gives "Erro:
    // modConv142_02\ValidaCampo", a line break, then "6 - Overflow".
    return u"Erro: " + version.module + u"\\ValidaCampo\r\n" + QString::number(numero) + u" - "
           + descricao;
}

bool modeloEletronico(qint16 modelo)
{
    return modelo == 26 || modelo == 27 || modelo == 55 || modelo == 57;
}

Veredito modeloDocumento(const VersionRules &version, const clsCampo &field, const QString &valor)
{
    const std::optional<qint16> modelo = toInt16(valor);
    // The numeric test comes first: a non-number gets the field's message, while a number past 16
    // bits, such as "40000", is reported as internal fault 6.
    if (!isNumber(valor))
        return field.MensagemInvalido;
    if (!modelo)
        return falhaInterna(version, 6, QStringLiteral("Overflow"));
    // ExisteModelo is true with no open connection, and the override below needs an open one, so
    // without a connection every 16-bit model passes.
    bool aceitavel = modConvenios::ExisteModelo(*modelo);
    // The electronic models: one version admits them whatever the lookup table lists, the other
    // refuses them even where the table lists them.
    if (modConvenios::isConnectionOpen() && modeloEletronico(*modelo))
        aceitavel = version.acceptsElectronicModels;
    return aceitavel ? aceito : Veredito(field.MensagemInvalido);
}

Veredito dataNoPeriodo(const clsCampo &field, const QString &valor)
{
    // An invalid date gets the field's message; a valid date outside the period gets a message
    // naming the period, filled in by withDeclaredPeriod.
    if (!modGeneral::ValidaData(valor))
        return field.MensagemInvalido;
    if (modGeneral::DataNoPeriodo(valor))
        return aceito;
    return modGeneral::withDeclaredPeriod(u"Informe uma Data no período de '%1' até '%2'.");
}

Veredito mesEAno(const clsCampo &field, const QString &valor)
{
    return modGeneral::ValidaMesAno(valor) ? aceito : Veredito(field.MensagemInvalido);
}

Veredito cfop(const VersionRules &version, const clsCampo &field, const QString &valor)
{
    // The field's width is the digit count asked of the table. No answer means an open connection
    // and a text that is not a 16-bit number, reported as fault 13.
    const std::optional<bool> existe = modConvenios::ExisteCFOP(valor, field.Tamanho);
    if (!existe)
        return falhaInterna(version, 13, QStringLiteral("Type mismatch"));
    return *existe ? aceito : Veredito(field.MensagemInvalido);
}

// The steps of a CST check after the numeric test.
Veredito digitosDaCst(const VersionRules &version, const QString &valor)
{
    // The steps run in order, and the first failure's message is shown; for example, "180" stops
    // at the second digit.
    if (valor.size() < 3)
        return QStringLiteral(
                "CST não possui quantidade de dígitos válidos.\nNúmero de dígitos válidos é 3.");
    if (!QStringView(u"012").contains(valor.at(0)))
        return QStringLiteral("Primeiro dígito da CST inválido.\nDígitos válidos são 0, 1 e 2.");
    if (valor.at(1) == u'8')
        return QStringLiteral(
                "Segundo dígito da CST inválido.\nDígitos válidos são de 0 a 9, exceto 8.");
    if (valor.back() != u'0' && valor.back() != u'1')
        return QStringLiteral("Terceiro dígito da CST inválido.\nDígitos válidos são 0 e 1.");
    // The last two characters are compared, which for a three-digit CST are its second and third
    // digits; "031" passes the earlier steps but is refused here.
    if (version.cstByTableB
        && !umDe(valor.right(2),
                 {u"00", u"10", u"20", u"30", u"40", u"41", u"50", u"51", u"60", u"70", u"90"}))
        return QStringLiteral(
                "Combinação de Segundo e Terceiro dígitos da CST inválida.\nVide Tabela B.");
    return aceito;
}

Veredito cst(const VersionRules &version, const clsCampo &field, const QString &valor)
{
    if (!isNumber(valor))
        return field.MensagemInvalido;
    return digitosDaCst(version, valor);
}

// An optional CST: blank, or a CST.
Veredito cstOpcional(const VersionRules &version, const QString &valor)
{
    // Blank is accepted; any other non-number gets this fixed message instead of the field's.
    if (!isNumber(valor))
        return valor.isEmpty()
                       ? aceito
                       : Veredito(QStringLiteral("CST inválido\nDeve ser numérico ou espaços"));
    return digitosDaCst(version, valor);
}

bool tipoDeConhecimento(double numero)
{
    // Bounds are inclusive, so 5, 15, 21 and 90 are refused.
    return (numero >= 1 && numero <= 4) || (numero >= 6 && numero <= 14)
           || (numero >= 16 && numero <= 20) || (numero >= 91 && numero <= 93) || numero == 99;
}

// The check codes 23 to 33, which only the newer version has.
Veredito regraDosCodigos23a33(const clsCampo &field, const QString &valor)
{
    const auto aceitaSe
            = [&field](bool passa) { return passa ? aceito : Veredito(field.MensagemInvalido); };
    // Read once for the numeric cases, so "12AB" compares as 12 and a text without a leading
    // number compares as 0.
    const double numero = leadingNumber(valor);
    switch (CheckCode(field.FuncaoValidacao)) {
    case CheckCode::AdvancePaymentCode:
        return aceitaSe(valor.isEmpty() || umDe(valor, {u"1", u"2", u"3", u"4", u"5", u"6"}));
    case CheckCode::ItemNumber:
        // Refuses only values above 993 and below 997, such as 995.
        return aceitaSe(numero <= 993 || numero >= 997);
    case CheckCode::MonthlyTaxSituationOrRate:
        return aceitaSe(modConvenios::ValidaSitTribAliquotaMes(valor));
    case CheckCode::ExportNature:
        return aceitaSe(umDe(valor, {u"1", u"2", u"3", u"4"}));
    case CheckCode::BillOfLadingNumber:
        // Judged on the trimmed text; the word passes in any case, and a refusal uses its own
        // message.
        return isNumber(trimBlanks(valor)) || trimBlanks(valor).toUpper() == u"PROPRIO"
                       ? aceito
                       : Veredito(QStringLiteral("Nº do conhecimento de embarque inválido"));
    case CheckCode::BillOfLadingType:
        return aceitaSe(tipoDeConhecimento(numero));
    case CheckCode::Zero:
        // A blank or non-numeric text reads as 0 and so passes.
        return aceitaSe(numero == 0);
    case CheckCode::Relationship:
        // Emptiness is excluded because an empty text would read as 0.
        return aceitaSe(!valor.isEmpty()
                        && (numero == 0 || numero == 1 || numero == 2 || numero == 3));
    case CheckCode::DateOrZero:
        // A blank text reads as 0 and so passes.
        return aceitaSe(modGeneral::ValidaData(valor) || numero == 0);
    case CheckCode::FixedDocumentStatus:
        return aceitaSe(umDe(valor, {u"S", u"N", u"E", u"X"}));
    default:
        return aceito;
    }
}

// The rule of the field's check code; codes without a rule in this version accept every value.
Veredito regraDoCodigo(const VersionRules &version, const clsCampo &field, const QString &valor)
{
    const auto aceitaSe
            = [&field](bool passa) { return passa ? aceito : Veredito(field.MensagemInvalido); };
    const double numero = leadingNumber(valor);
    switch (CheckCode(field.FuncaoValidacao)) {
    case CheckCode::LettersAndDigits:
        return aceitaSe(soLetrasEDigitos(valor));
    case CheckCode::StateCode:
        return aceitaSe(modGeneral::ValidaUF(valor));
    case CheckCode::Date:
        return aceitaSe(modGeneral::ValidaData(valor));
    case CheckCode::LayoutCode: {
        // Without a current layout the value is refused; otherwise its number must equal the
        // layout's code.
        const auto convenio = modConvenios::gConvenio();
        return aceitaSe(convenio && numero == convenio->iCodigo);
    }
    case CheckCode::NatureOfOperations:
        return aceitaSe(numero >= 1 && numero <= 3);
    case CheckCode::FilePurpose:
        // Accepts 1, 2, 3 and 5.
        return aceitaSe(numero >= 1 && numero <= 5 && numero != 4);
    case CheckCode::DocumentModel:
        return modeloDocumento(version, field, valor);
    case CheckCode::DateInPeriod:
        return dataNoPeriodo(field, valor);
    case CheckCode::Cfop:
        return cfop(version, field, valor);
    case CheckCode::Issuer:
        return aceitaSe(umDe(valor, {u"P", u"T"}));
    case CheckCode::DocumentStatus:
        return aceitaSe(umDe(valor, version.situations));
    case CheckCode::MonthAndYear:
        return mesEAno(field, valor);
    case CheckCode::OperationType:
        return aceitaSe(umDe(valor, version.operationTypes));
    case CheckCode::PossessionCode:
        return aceitaSe(umDe(valor, {u"1", u"2", u"3"}));
    case CheckCode::DocumentModelOrSeries:
        // A number gets the full model check; any other text must be one of the three series.
        return isNumber(valor) ? modeloDocumento(version, field, valor)
                               : aceitaSe(umDe(valor, {u"2B", u"2C", u"2D"}));
    case CheckCode::TaxSituationOrRate:
        return aceitaSe(modConvenios::ValidaSitTribAliquota(valor));
    case CheckCode::FreightMode:
        return aceitaSe(umDe(valor, version.freightModes));
    case CheckCode::RevenueType:
        return aceitaSe(umDe(valor, {u"1", u"2"}));
    case CheckCode::TaxSituation:
        return aceitaSe(modConvenios::ValidaSitTributaria(valor));
    case CheckCode::Cst:
        return cst(version, field, valor);
    case CheckCode::StateOrAbroad:
        return aceitaSe(ufOuExterior(valor));
    case CheckCode::Blank:
        return aceitaSe(valor.isEmpty());
    case CheckCode::Cnpj: {
        // ValidaCNPJ is given a local copy, so valor stays as passed.
        QString copia = valor;
        return aceitaSe(modGeneral::ValidaCNPJ(copia));
    }
    case CheckCode::OptionalCst:
        // In a version without codes 23 to 33 this code too accepts every value.
        return version.hasCodes23To33 ? cstOpcional(version, valor) : aceito;
    case CheckCode::OptionalStateOrAbroad:
        return aceitaSe(valor.isEmpty() || ufOuExterior(valor));
    default:
        return version.hasCodes23To33 ? regraDosCodigos23a33(field, valor) : aceito;
    }
}

// The tax-situation table numbers origin 0 and taxation 00 as well, so "000" is a code that the
// check judges, not a value left out.
bool takesZeroAsCode(const clsCampo &field)
{
    return CheckCode(field.FuncaoValidacao) == CheckCode::TaxSituation;
}

} // namespace

std::optional<QString> validateField(const VersionRules &version, const clsCampo &field,
                                     const QString &valor)
{
    if (field.CampoObrigatorio && trimBlanks(valor).isEmpty())
        return field.MensagemObrigatorio;
    if (field.Formato == u"N") {
        // A mandatory number of zero reads as left out, unless zero is one of its codes.
        if (field.CampoObrigatorio && leadingNumber(valor) == 0 && !takesZeroAsCode(field))
            return field.MensagemInvalido;
        // Only plain digits pass, so "12.5" and "-3" are refused even though isNumber accepts
        // them.
        if (!onlyDigits(trimBlanks(valor)))
            return field.MensagemInvalido;
    }
    return regraDoCodigo(version, field, valor);
}

std::optional<FieldRefusal> validateFields(const VersionRules &version, const clsTR &tr,
                                           const BoxTexts &boxes)
{
    // Stops at the first refusal, so a dialog shows one message at a time.
    for (const clsCampo &field : tr.Retorna_Campos()) {
        if (!field.hasBox())
            continue;
        if (std::optional<QString> message
            = validateField(version, field, trimBlanks(boxes.value(field.CaixaTexto))))
            return FieldRefusal{field.CaixaTexto, *message};
    }
    return std::nullopt;
}

} // namespace Lumis
