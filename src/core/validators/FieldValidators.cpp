/*
 * Checks the text of form fields and filters typed keys. Field text is trimmed and, where a number
 * is wanted, zero-filled on the left by comoNumero. Dates are read as AAAAMMDD through fieldDate,
 * which ValidaData, ValidaMesAno and DataNoPeriodo share. The CNPJ check digits come from weighted
 * digit sums. The declared period in gDtInicial and gDtFinal is read by DataNoPeriodo and
 * withDeclaredPeriod.
 */
#include "core/validators/FieldValidators.h"

#include "core/common/Blanks.h"
#include "core/common/Digits.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace Lumis::modGeneral {

QDate gDtInicial = zeroDate();
QDate gDtFinal = zeroDate();

namespace {

// Both cases count, because SoLetras does not upper-case its text.
bool ehLetraSemAcento(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

/// \a texto read as a number and written with \a digitos digits at least, zeros on the left.
std::optional<QString> comoNumero(QStringView texto, qsizetype digitos)
{
    const QString numero = trimBlanks(texto);
    if (numero.isEmpty() || !onlyDigits(numero))
        return std::nullopt;
    // rightJustified pads but never cuts, so a number longer than digitos comes back longer;
    // fieldDate and ValidaMesAno refuse that size. Example: "7" with six digits gives "000007".
    return numero.rightJustified(digitos, u'0');
}

int somaPonderada(const QString &cnpj, std::initializer_list<int> pesos)
{
    int soma = 0;
    qsizetype posicao = 0;
    // Each weight goes to the digit at the same place, counting from the first, so the text needs
    // at least as many digits as there are weights.
    for (int peso : pesos)
        soma += peso * cnpj.at(posicao++).digitValue();
    return soma;
}

int digitoVerificador(int soma)
{
    // Example: a sum of 105 leaves 6, giving digit 5; a rest of 0 or 1 gives digit 0.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

bool isFieldYear(int year)
{
    return year >= 100 && year <= 9999;
}

std::optional<QDate> fieldDate(QStringView texto)
{
    const std::optional<QString> numero = comoNumero(texto, 8);
    if (!numero || numero->size() != 8)
        return std::nullopt;
    // Example: "1010101" is filled to "01010101", which is year 101, month 1, day 1, and passes.
    // "20070231" makes an invalid date and fails.
    const QDate data(numero->left(4).toInt(), numero->mid(4, 2).toInt(), numero->mid(6, 2).toInt());
    if (!data.isValid() || !isFieldYear(data.year()))
        return std::nullopt;
    return data;
}

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

bool ValidaCNPJ(QString &texto)
{
    if (trimBlanks(texto).isEmpty())
        return true;
    const std::optional<QString> cnpj = comoNumero(texto, 14);
    if (!cnpj)
        return false;
    // This is written before the check digits are tested, so a number that then fails is still
    // left zero-filled.
    texto = *cnpj;

    // This is the plain sum of the first twelve digits, so it is 0 only when all twelve are zero.
    const int base = somaPonderada(*cnpj, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const int primeiro
            = digitoVerificador(somaPonderada(*cnpj, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    // The second digit weighs the first twelve digits with 6 down to 3, and the first check digit
    // with 2.
    const int segundo = digitoVerificador(somaPonderada(*cnpj, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3})
                                          + 2 * primeiro);
    return base != 0 && cnpj->at(12).digitValue() == primeiro
           && cnpj->at(13).digitValue() == segundo;
}

bool ValidaUF(QStringView texto)
{
    static const QStringList ufs{u"AC"_s, u"AL"_s, u"AM"_s, u"AP"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                                 u"ES"_s, u"GO"_s, u"MA"_s, u"MG"_s, u"MS"_s, u"MT"_s, u"PA"_s,
                                 u"PB"_s, u"PE"_s, u"PI"_s, u"PR"_s, u"RJ"_s, u"RN"_s, u"RO"_s,
                                 u"RR"_s, u"RS"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s};
    // Case and blanks count: "sp" and " SP" both fail.
    return ufs.contains(texto);
}

bool ValidaCaracteres(QStringView texto, bool numeros, bool letras, bool cedilha, bool acentos,
                      bool branco, QStringView outros)
{
    static constexpr QStringView acentuadas = u"ÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÑ";
    // Upper-casing lets small letters pass as letters, "ç" as "Ç", and small accented letters as
    // accented capitals.
    const QString maiusculas = trimBlanks(texto).toUpper();
    return std::all_of(maiusculas.cbegin(), maiusculas.cend(), [&](QChar c) {
        if (isAsciiDigit(c))
            return numeros;
        if (c >= u'A' && c <= u'Z')
            return letras;
        if (c == u'Ç')
            return cedilha;
        if (acentuadas.contains(c))
            return acentos;
        if (c == u' ')
            return branco;
        return outros.contains(c);
    });
}

bool ValidaData(QStringView texto)
{
    return fieldDate(texto).has_value();
}

bool ValidaMesAno(QStringView texto)
{
    // Every month field of the layouts is written MMAAAA; day 1 of that month must be a date.
    const std::optional<QString> numero = comoNumero(texto, 6);
    if (!numero || numero->size() != 6)
        return false;
    // The field is reordered as AAAAMMDD on day 01: "052007" becomes "20070501".
    return fieldDate(QString(numero->right(4) + numero->left(2) + u"01")).has_value();
}

bool SoNumeros(QStringView texto)
{
    return onlyDigits(trimBlanks(texto));
}

bool SoLetras(QStringView texto)
{
    const QString letras = trimBlanks(texto);
    return std::all_of(letras.cbegin(), letras.cend(), ehLetraSemAcento);
}

bool DataNoPeriodo(QStringView texto)
{
    const std::optional<QDate> data = fieldDate(texto);
    // Both bounds are inclusive, and a text that is no date fails before any comparison.
    return data && *data >= gDtInicial && *data <= gDtFinal;
}

QString withDeclaredPeriod(QStringView message)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    return message.toString().arg(gDtInicial.toString(format), gDtFinal.toString(format));
}

bool isEditingKey(int key)
{
    return key == 3 || key == 8 || key == 22 || key == 24 || key == 26;
}

int FiltraNumeros(int key)
{
    if (isEditingKey(key) || (key >= '0' && key <= '9'))
        return key;
    return DroppedKey;
}

int FiltraMaiusculas(int key)
{
    if (isEditingKey(key) || (key >= 'A' && key <= 'Z'))
        return key;
    if (key >= 'a' && key <= 'z')
        return key - ('a' - 'A');
    return DroppedKey;
}

} // namespace Lumis::modGeneral
