#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace Lumis::modGeneral {

/// The declared period of the open file's header; both start at the zero date (no period), so
/// DataNoPeriodo refuses every real date until a header sets them.
extern QDate gDtInicial;
extern QDate gDtFinal;

/// The platform's zero date, 30 December 1899: the value of a period that was never declared.
QDate zeroDate();

/// True when the CNPJ in \a texto has the right check digits. A blank text passes (mandatory
/// fields are tested elsewhere). A shorter number is first completed with zeros on the left to
/// 14 digits, and \a texto is replaced by that form. Twelve zero base digits, or a text that is
/// not a number, fail (the latter leaves \a texto unchanged).
bool ValidaCNPJ(QString &texto);

/// True when \a texto is exactly one of the 27 federative-unit codes ("EX" is not one).
bool ValidaUF(QStringView texto);

/// True when every character of \a texto, trimmed of blanks and in capitals, belongs to an
/// allowed class: digits, letters A-Z, "Ç", the accented capitals, the blank, or one of
/// \a outros. An empty text passes.
bool ValidaCaracteres(QStringView texto, bool numeros, bool letras, bool cedilha, bool acentos,
                      bool branco, QStringView outros);

/// True when \a texto is a number that reads as a valid date written AAAAMMDD.
bool ValidaData(QStringView texto);

/// Whether a date of year \a year can stand in a field: years 100 to 9999, as the platform's
/// date type reads them.
bool isFieldYear(int year);

/// The date that ValidaData accepts in \a texto (blanks around it ignored, zeros supplied on
/// the left); nothing when it is none.
std::optional<QDate> fieldDate(QStringView texto);

/// True when \a texto is a number that, zero-filled to six digits, reads as a month written
/// MMAAAA (month 01 to 12, then the year).
bool ValidaMesAno(QStringView texto);

/// True when \a texto, trimmed of blanks, has digits only (an empty text passes).
bool SoNumeros(QStringView texto);

/// True when \a texto, trimmed of blanks, has unaccented letters only (an empty text passes).
bool SoLetras(QStringView texto);

/// True when the AAAAMMDD date \a texto lies within gDtInicial..gDtFinal, both ends included. A
/// text that is not a date lies in no period.
bool DataNoPeriodo(QStringView texto);

/// \a message with "%1" and "%2" replaced by the first and last day of the declared period,
/// written as the Brazilian short date ("01/05/2007") whatever the locale: the program speaks
/// Portuguese.
QString withDeclaredPeriod(QStringView message);

/// Key code of no key: a key filter answers it to drop the key.
inline constexpr int DroppedKey = 0;

/// True for the editing keys that every key filter passes: Ctrl+C (3), Backspace (8), Ctrl+V
/// (22), Ctrl+X (24) and Ctrl+Z (26).
bool isEditingKey(int key);

/// Key filter of numeric boxes: \a key when it is an editing key or a digit, otherwise
/// DroppedKey.
int FiltraNumeros(int key);

/// Key filter of capital-letter boxes: an editing key or a capital unchanged, a small letter
/// a-z as its capital, anything else DroppedKey.
int FiltraMaiusculas(int key);

} // namespace Lumis::modGeneral
