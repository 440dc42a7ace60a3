#include "core/layouts/v142_02/modConv142_02.h"

#include "core/dictionary/modConvenios.h"
#include "core/layouts/CodeChecks.h"
#include "core/layouts/NumericText.h"
#include "core/common/Blanks.h"
#include "core/validators/FieldValidators.h"

#include <QLocale>

namespace Lumis::modConv142_02 {

namespace {

using Veredito = std::optional<QString>;

const Veredito aceito = std::nullopt;

bool umDe(const QString &valor, std::initializer_list<QStringView> aceitos)
{
    for (QStringView texto : aceitos)
        if (valor == texto)
            return true;
    return false;
}

bool soLetrasEDigitos(const QString &valor)
{
    for (QChar c : valor.toUpper())
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

bool ufOuExterior(const QString &valor)
{
    return modGeneral::ValidaUF(valor) || valor.toUpper() == u"EX";
}

// An internal fault of the check, reported as the program reports a trapped failure.
QString falhaInterna(int numero, const QString &descricao)
{
    return u"Erro: modConv142_02\\ValidaCampo\r\n" + QString::number(numero) + u" - " + descricao;
}

Veredito modeloDocumento(const clsCampo &campo, const QString &valor)
{
    const std::optional<qint16> modelo = toInt16(valor);
    if (!isNumber(valor))
        return campo.MensagemInvalido;
    if (!modelo)
        return falhaInterna(6, QStringLiteral("Overflow"));
    if (!modConvenios::ExisteModelo(*modelo))
        return campo.MensagemInvalido;
    // Models that the lookup table lists but this version does not admit.
    if (modConvenios::ConexaoAberta()
        && (*modelo == 26 || *modelo == 27 || *modelo == 55 || *modelo == 57))
        return campo.MensagemInvalido;
    return aceito;
}

Veredito dataNoPeriodo(const clsCampo &campo, const QString &valor)
{
    if (!modGeneral::ValidaData(valor))
        return campo.MensagemInvalido;
    if (modGeneral::DataNoPeriodo(valor))
        return aceito;
    const QLocale local = QLocale::system();
    return u"Informe uma Data no período de '"
           + local.toString(modGeneral::gDtInicial, QLocale::ShortFormat) + u"' até '"
           + local.toString(modGeneral::gDtFinal, QLocale::ShortFormat) + u"'.";
}

Veredito mesEAno(const clsCampo &campo, const QString &valor)
{
    return modGeneral::ValidaMesAno(valor) ? aceito : Veredito(campo.MensagemInvalido);
}

Veredito cfop(const clsCampo &campo, const QString &valor)
{
    const std::optional<bool> existe = modConvenios::ExisteCFOP(valor);
    if (!existe)
        return falhaInterna(13, QStringLiteral("Type mismatch"));
    return *existe ? aceito : Veredito(campo.MensagemInvalido);
}

Veredito cst(const clsCampo &campo, const QString &valor)
{
    if (!isNumber(valor))
        return campo.MensagemInvalido;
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
    return aceito;
}

// The rule of the field's check code; codes without a rule in this version accept every value.
Veredito regraDoCodigo(const clsCampo &campo, const QString &valor)
{
    const auto aceitaSe
            = [&campo](bool passa) { return passa ? aceito : Veredito(campo.MensagemInvalido); };
    const double numero = leadingNumber(valor);
    switch (campo.FuncaoValidacao) {
    case 0:
        return aceitaSe(soLetrasEDigitos(valor));
    case 1:
        return aceitaSe(modGeneral::ValidaUF(valor));
    case 2:
        return aceitaSe(modGeneral::ValidaData(valor));
    case 3: {
        const auto convenio = modConvenios::gConvenio();
        return aceitaSe(convenio && numero == convenio->iCodigo);
    }
    case 4:
        return aceitaSe(numero >= 1 && numero <= 3);
    case 5:
        return aceitaSe(numero >= 1 && numero <= 5 && numero != 4);
    case 6:
        return modeloDocumento(campo, valor);
    case 7:
        return dataNoPeriodo(campo, valor);
    case 8:
        return cfop(campo, valor);
    case 9:
        return aceitaSe(umDe(valor, {u"P", u"T"}));
    case 10:
        return aceitaSe(umDe(valor, {u"S", u"N", u"E", u"X"}));
    case 11:
        return mesEAno(campo, valor);
    case 12:
    case 16:
        return aceitaSe(umDe(valor, {u"1", u"2", u"3"}));
    case 13:
        return isNumber(valor) ? modeloDocumento(campo, valor)
                               : aceitaSe(umDe(valor, {u"2B", u"2C", u"2D"}));
    case 14:
        return aceitaSe(modConvenios::ValidaSitTribAliquota(valor));
    case 15:
    case 17:
        return aceitaSe(umDe(valor, {u"1", u"2"}));
    case 18:
        return aceitaSe(modConvenios::ValidaSitTributaria(valor));
    case 19:
        return cst(campo, valor);
    case 20:
        return aceitaSe(ufOuExterior(valor));
    case 21:
        return aceitaSe(valor.isEmpty());
    case 22: {
        QString copia = valor;
        return aceitaSe(modGeneral::ValidaCNPJ(copia));
    }
    case 34:
        return aceitaSe(valor.isEmpty() || ufOuExterior(valor));
    default:
        return aceito;
    }
}

} // namespace

std::optional<QString> ValidaCampo(const clsCampo &campo, const QString &valor)
{
    if (campo.Formato == u"N") {
        if (campo.CampoObrigatorio && leadingNumber(valor) == 0)
            return trimBlanks(valor).isEmpty() ? campo.MensagemObrigatorio : campo.MensagemInvalido;
        if (!onlyDigits(trimBlanks(valor)))
            return campo.MensagemInvalido;
    } else if (campo.CampoObrigatorio && trimBlanks(valor).isEmpty()) {
        return campo.MensagemObrigatorio;
    }
    return regraDoCodigo(campo, valor);
}

std::optional<CampoRecusado> ValidaCampos(const clsTR &tr, const TextosCaixas &caixas)
{
    for (const clsCampo &campo : tr.Retorna_Campos()) {
        if (!campo.temCaixaTexto())
            continue;
        if (std::optional<QString> mensagem
            = ValidaCampo(campo, trimBlanks(caixas.value(campo.CaixaTexto))))
            return CampoRecusado{campo.CaixaTexto, *mensagem};
    }
    return std::nullopt;
}

} // namespace Lumis::modConv142_02
