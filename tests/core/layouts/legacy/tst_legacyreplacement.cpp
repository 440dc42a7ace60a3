/*
 * Tests legacyReplacementAllowed, which decides whether a value may replace one column of a record
 * line of the 31/99 or 66/98 legacy layout and reports refusals through a message sink. Every case
 * goes through check, which gathers the sink's messages and the boolean answer into an Outcome,
 * and the test compares both with the row's expectations. initTestCase fixes the declared period
 * in the modGeneral globals before any row runs, so each period refusal quotes 01/01/2024 to
 * 31/01/2024. Model columns are looked up in a database only while modGeneral::gcnBanco holds a
 * connection: modelsAreLookedUp opens one on a temporary instance and resets it after its single
 * check.
 */
#include "../../database/LookupInstanceFixture.h"
#include "core/database/LookupQueries.h"
#include "core/layouts/legacy/LegacyReplacement.h"
#include "core/layouts/legacy/LegacyTestSupport.h"
#include "core/validators/FieldValidators.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

// A row's expected message for a refusal by the declared period.
const QString PeriodMessage = u"<period>"_s;

// Refusal for a digit column that holds anything but digits after the blanks around the value are
// dropped; row 283 shows an inner blank is refused.
const QString Digits = u"Para substituir esta coluna, informe somente números"_s;
const QString Letters = u"Para substituir esta coluna, informe somente letras"_s;
// Used only where a row's wording matches it exactly; the versions and records punctuate their
// date messages differently, so near variants are written out in their own rows.
const QString Date = u"Informe uma data válida, com o seguinte\nformato: AAAAMMDD."_s;
// Expected from modelsAreLookedUp when the database has no model with the given code.
const QString Model
        = u"Informe um código de Modelo válido.\nCódigos disponíveis para consulta no menu Tabelas."_s;
const QString State = u"Informe uma sigla de UF válida."_s;
// Matches the 66/98 situation rows of records 50 and 51; the 31/99 record 51 message lacks the
// final period and is written out in its row.
const QString YesOrNo
        = u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N."_s;

/// The messages a check sent, and its answer.
struct Outcome
{
    // The return value of legacyReplacementAllowed.
    bool accepted;
    // Every string passed to the sink, in order; stays empty both for an acceptance and for a
    // silent refusal.
    QStringList messages;
};

// Takes value by non-const reference because legacyReplacementAllowed may rewrite it, as
// valueIsTrimmedOnceTheKindAccepts shows; the sink captures outcome by reference and is used only
// inside this call.
Outcome check(LegacyVersion version, const QString &key, int column, QString &value)
{
    Outcome outcome{false, {}};
    const MessageSink sink
            = [&outcome](const QString &message) { outcome.messages.append(message); };
    // The sink appends to outcome.messages while the check runs, so the messages are complete once
    // the answer is stored.
    outcome.accepted = legacyReplacementAllowed(version, key, column, value, sink);
    return outcome;
}

// Rows write PeriodMessage instead of the full text, so the period's wording lives in one place;
// any other message is expected as written.
QString expectedMessage(const QString &message)
{
    if (message != PeriodMessage)
        return message;
    // Must agree with initTestCase: gDtInicial 2024-01-01 appears as '01/01/2024' and gDtFinal
    // 2024-01-31 as '31/01/2024'.
    return u"Informe uma Data no período de '01/01/2024' até '31/01/2024'."_s;
}

} // namespace

// QtTest runs these slots in the order declared, with initTestCase before the rest.
class TestLegacyReplacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void replacementChecks_data();
    void replacementChecks();
    void valueIsTrimmedOnceTheKindAccepts();
    void everyLegacyRecordTypeHasRules_data();
    void everyLegacyRecordTypeHasRules();
    void modelsAreLookedUp_data();
    void modelsAreLookedUp();
};

void TestLegacyReplacement::initTestCase()
{
    // Every row expecting PeriodMessage depends on these dates; for example "50 day before" gives
    // 20231231, one day before gDtInicial, and "75 31/99 start outside" gives 20240201, one day
    // after gDtFinal.
    modGeneral::gDtInicial = QDate(2024, 1, 1);
    modGeneral::gDtFinal = QDate(2024, 1, 31);
}

void TestLegacyReplacement::replacementChecks_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    // A row expects either exactly one message or none; replacementChecks fails when the sink
    // receives more than one.
    QTest::addColumn<QString>("message"); // empty: none

    // Short names keep the table below aligned.
    const auto v31 = LegacyVersion::Conv31_99;
    const auto v66 = LegacyVersion::Conv66_98;
    // An empty QString that replacementChecks turns into an empty expected list.
    const QString none;
    // clang-format off
    // Refused without a message
    QTest::newRow("record key column")          << v31 << u"50"_s  <<  0 << u"50"_s       << false << none;
    // Column 0 is the record key and, for 60M, column 1 is its subtype; neither can be replaced,
    // and the refusal sends no message.
    QTest::newRow("subtype column")             << v31 << u"60M"_s <<  1 << u"M"_s        << false << none;
    // Columns of the totals record are refused silently past the first type: column 4 in 66/98 and
    // column 5 in 31/99, while column 3 is accepted at row 293.
    QTest::newRow("totals: 1st total")          << v66 << u"90"_s  <<  4 << u"5"_s        << false << none;
    QTest::newRow("totals: 2nd type")           << v31 << u"90"_s  <<  5 << u"50"_s       << false << none;
    // Column 17 lies beyond the last column of 31/99 record 50; a negative number is refused the
    // same way.
    QTest::newRow("column past the last")       << v31 << u"50"_s  << 17 << u"1"_s        << false << none;
    QTest::newRow("negative column")            << v66 << u"50"_s  << -1 << u"1"_s        << false << none;
    // Keys match exactly: "60m" is not 60M, 60M exists only in 31/99 and 60 only in 66/98, so each
    // foreign key is refused silently.
    QTest::newRow("key in small letters")       << v31 << u"60m"_s <<  2 << u"20240101"_s << false << none;
    QTest::newRow("31/99 key in 66/98")         << v66 << u"60M"_s <<  2 << u"20240101"_s << false << none;
    QTest::newRow("66/98 key in 31/99")         << v31 << u"60"_s  <<  1 << u"20240101"_s << false << none;

    // Column kinds
    QTest::newRow("digits with blanks around")  << v31 << u"50"_s  <<  1 << u" 123 "_s    << true  << none;
    QTest::newRow("digits with inner blank")    << v31 << u"50"_s  <<  1 << u"12 3"_s     << false << Digits;
    QTest::newRow("digits and a letter")        << v66 << u"50"_s  <<  8 << u"12A"_s      << false << Digits;
    // The letters kind refuses Ç, accented letters and digits; small letters pass the kind and
    // reach the rule, where "sp" is refused with State while "ex" is accepted at row 323.
    QTest::newRow("state with Ç")               << v31 << u"50"_s  <<  4 << u"SÇ"_s       << false << Letters;
    QTest::newRow("state with accent")          << v66 << u"51"_s  <<  4 << u"SÃ"_s       << false << Letters;
    QTest::newRow("letter and digit")           << v31 << u"70"_s  << 16 << u"S1"_s       << false << Letters;
    QTest::newRow("state in small letters")     << v31 << u"50"_s  <<  4 << u"sp"_s       << false << State;
    // An empty value passes the kind check, so the record's own rule for the invoice number
    // decides and refuses it.
    QTest::newRow("empty reaches the rule")     << v31 << u"50"_s  <<  8 << u""_s         << false << u"Informe o Número da Nota Fiscal."_s;
    // A column with neither a kind nor a rule takes any text.
    QTest::newRow("free column, no rule")       << v66 << u"51"_s  << 13 << u"A-1"_s      << true  << none;
    QTest::newRow("31/99 61 model digits only") << v31 << u"61"_s  <<  2 << u"2A"_s       << false << Digits;
    QTest::newRow("66/98 54 state letters only")<< v66 << u"54"_s  <<  3 << u"S1"_s       << false << Letters;
    QTest::newRow("90 first type, no rule")     << v31 << u"90"_s  <<  3 << u"50"_s       << true  << none;

    // Record 10
    QTest::newRow("10 31/99 Padrão 1")          << v31 << u"10"_s  <<  9 << u"1"_s        << true  << none;
    QTest::newRow("10 31/99 Padrão 01")         << v31 << u"10"_s  <<  9 << u"01"_s       << false << u"Informe o Código de Identificação do Convênio.\nValor aceito para este campo: 1"_s;
    QTest::newRow("10 66/98 Padrão 04")         << v66 << u"10"_s  <<  9 << u"04"_s       << true  << none;
    QTest::newRow("10 66/98 Padrão 05")         << v66 << u"10"_s  <<  9 << u"05"_s       << false << u"Informe o Código do Padrão utilizado no arquivo magnético.\nValores aceitos para este campo: 01, 02, 03 ou 04."_s;
    QTest::newRow("10 66/98 Padrão 00")         << v66 << u"10"_s  <<  9 << u"00"_s       << false << u"Informe o Código do Padrão utilizado no arquivo magnético.\nValores aceitos para este campo: 01, 02, 03 ou 04."_s;
    // Column numbers differ between the versions: Finalidade is column 11 in 31/99 but column 10
    // in 66/98.
    QTest::newRow("10 Natureza empty")          << v31 << u"10"_s  << 10 << u""_s         << false << u"Informe o Código da Natureza das operações informadas.\nValores aceitos para este campo: 1, 2 ou 3"_s;
    QTest::newRow("10 Natureza 3")              << v31 << u"10"_s  << 10 << u"3"_s        << true  << none;
    QTest::newRow("10 31/99 Finalidade 6")      << v31 << u"10"_s  << 11 << u"6"_s        << false << u"Informe o Código da Finalidade do arquivo magnético.\nValores aceitos para este campo: 1, 2, 3, 4 ou 5."_s;
    QTest::newRow("10 66/98 Finalidade 6")      << v66 << u"10"_s  << 10 << u"6"_s        << false << u"Informe o Código da Finalidade do arquivo magnético.\nValores aceitos para este campo: 1, 2, 3, 4 ou 5."_s;
    // The record 10 dates are checked against the period only in 66/98; 31/99 accepts a start in
    // 2025.
    QTest::newRow("10 31/99 start outside")     << v31 << u"10"_s  <<  7 << u"20250101"_s << true  << none;
    QTest::newRow("10 66/98 start outside")     << v66 << u"10"_s  <<  7 << u"20250101"_s << false << PeriodMessage;
    QTest::newRow("10 66/98 end outside")       << v66 << u"10"_s  <<  8 << u"20231231"_s << false << PeriodMessage;
    // A value that is no date, such as month 13, gets a format message, and all zeros asks for the
    // date itself, so neither reaches the period check.
    QTest::newRow("10 start not a date")        << v66 << u"10"_s  <<  7 << u"20241301"_s << false << u"Informe uma data inicial válida, com o\nseguinte formato: AAAAMMDD."_s;
    QTest::newRow("10 end zeros")               << v31 << u"10"_s  <<  8 << u"00000000"_s << false << u"Informe a data final das operações prestadas."_s;
    // State rules differ by record: 10 and 53 refuse "EX", while 50 and 51 accept it at rows 323
    // and 324.
    QTest::newRow("10 state EX")                << v31 << u"10"_s  <<  5 << u"EX"_s       << false << State;
    QTest::newRow("10 state empty")             << v66 << u"10"_s  <<  5 << u""_s         << false << u"Informe a sigla da Unidade da Federação."_s;
    QTest::newRow("10 registration empty")      << v31 << u"10"_s  <<  2 << u""_s         << false << u"Informe a Inscrição Estadual."_s;
    // A dot in the registration is refused, while the lower-case word "isento" is accepted.
    QTest::newRow("10 registration with dot")   << v31 << u"10"_s  <<  2 << u"12.3"_s     << false << u"Informe uma Inscrição Estadual válida."_s;
    QTest::newRow("10 registration isento")     << v66 << u"10"_s  <<  2 << u"isento"_s   << true  << none;
    QTest::newRow("10 company name")            << v31 << u"10"_s  <<  3 << u""_s         << false << u"Informe o nome do Contribuinte."_s;

    // Record 11
    QTest::newRow("11 complement, no rule")     << v31 << u"11"_s  <<  3 << u""_s         << true  << none;
    // A postal code of "0" is refused as though nothing had been given.
    QTest::newRow("11 postal code zero")        << v66 << u"11"_s  <<  5 << u"0"_s        << false << u"Informe o CEP."_s;

    // Records 50, 51, 53
    QTest::newRow("50 registration emptied")    << v31 << u"50"_s  <<  2 << u""_s         << true  << none;
    QTest::newRow("50 state ex")                << v31 << u"50"_s  <<  4 << u"ex"_s       << true  << none;
    QTest::newRow("51 state EX")                << v66 << u"51"_s  <<  4 << u"EX"_s       << true  << none;
    QTest::newRow("53 state EX")                << v31 << u"53"_s  <<  4 << u"EX"_s       << false << State;
    // Both ends of the period are inside it: 20240101 and 20240131 pass, and 20231231 is refused.
    QTest::newRow("50 first day")               << v31 << u"50"_s  <<  3 << u"20240101"_s << true  << none;
    QTest::newRow("50 last day")                << v66 << u"50"_s  <<  3 << u"20240131"_s << true  << none;
    QTest::newRow("50 day before")              << v31 << u"50"_s  <<  3 << u"20231231"_s << false << PeriodMessage;
    // 20240230 is no calendar date; the two versions word the same refusal differently.
    QTest::newRow("50 31/99 not a date")        << v31 << u"50"_s  <<  3 << u"20240230"_s << false << Date;
    QTest::newRow("50 66/98 not a date")        << v66 << u"50"_s  <<  3 << u"20240230"_s << false << u"Informe uma data válida, com o seguinte.\nformato: AAAAMMDD"_s;
    // A date of "0" asks for the date, as an empty one would.
    QTest::newRow("50 date zero")               << v66 << u"50"_s  <<  3 << u"0"_s        << false << u"Informe Data de Emissão/Recebimento."_s;
    QTest::newRow("50 model zeros")             << v31 << u"50"_s  <<  5 << u"00"_s       << false << u"Informe o modelo da nota fiscal."_s;
    // No test before this one opens gcnBanco, and with no connection the model "01" is accepted
    // without a lookup; modelsAreLookedUp shows the same value checked against a table.
    QTest::newRow("50 model without database")  << v31 << u"50"_s  <<  5 << u"01"_s       << true  << none;
    // "000" is refused as a missing CFOP; only the final period of the message differs between the
    // versions.
    QTest::newRow("50 31/99 CFOP")              << v31 << u"50"_s  <<  9 << u"000"_s      << false << u"Informe o CFOP."_s;
    QTest::newRow("50 66/98 CFOP")              << v66 << u"50"_s  <<  9 << u"000"_s      << false << u"Informe o CFOP"_s;
    // The situation takes "s" in lower case, while "X" is refused.
    QTest::newRow("50 situation s")             << v31 << u"50"_s  << 16 << u"s"_s        << true  << none;
    QTest::newRow("50 situation X")             << v66 << u"50"_s  << 16 << u"X"_s        << false << YesOrNo;
    QTest::newRow("51 31/99 situation")         << v31 << u"51"_s  << 13 << u"X"_s        << false << u"Informe a Situação do documento fiscal.\nValores aceitos para este campo: S ou N"_s;
    QTest::newRow("51 66/98 situation")         << v66 << u"51"_s  << 17 << u"X"_s        << false << YesOrNo;
    QTest::newRow("51 66/98 CFOP")              << v66 << u"51"_s  <<  8 << u""_s         << false << u"Informe o CFOP"_s;
    // An empty CNPJ gets a numeric-format message in 31/99 but a request for the CNPJ in 66/98.
    QTest::newRow("53 31/99 CNPJ empty")        << v31 << u"53"_s  <<  1 << u""_s         << false << u"CNPJ deve ser numérico."_s;
    QTest::newRow("53 66/98 CNPJ empty")        << v66 << u"53"_s  <<  1 << u""_s         << false << u"Informe o CNPJ."_s;
    QTest::newRow("53 31/99 model zero")        << v31 << u"53"_s  <<  5 << u"0"_s        << false << u"Informe o modelo da nota fiscal"_s;
    QTest::newRow("53 66/98 model zero")        << v66 << u"53"_s  <<  5 << u"0"_s        << false << u"Informe o modelo da nota fiscal."_s;

    // Record 54
    QTest::newRow("54 31/99 quantity empty")    << v31 << u"54"_s  <<  9 << u""_s         << false << u"Informe a Quatidade do produto."_s;
    QTest::newRow("54 31/99 quantity zero")     << v31 << u"54"_s  <<  9 << u"0"_s        << true  << none;
    // A zero rate is refused in 31/99 and accepted in 66/98, at column 15 and 16 respectively.
    QTest::newRow("54 31/99 rate zeros")        << v31 << u"54"_s  << 15 << u"0000"_s     << false << u"Informe a Alíquota do ICMS."_s;
    QTest::newRow("54 66/98 rate zeros")        << v66 << u"54"_s  << 16 << u"0000"_s     << true  << none;
    QTest::newRow("54 66/98 unit empty")        << v66 << u"54"_s  << 11 << u""_s         << false << u"Informe a Unidade de Medida do produto."_s;
    QTest::newRow("54 66/98 date zero")         << v66 << u"54"_s  <<  2 << u""_s         << false << u"Informe Data de Emissão/Recebimento"_s;
    QTest::newRow("54 66/98 not a date")        << v66 << u"54"_s  <<  2 << u"2024"_s     << false << u"Informe uma data válida, com o seguinte\nformato: AAAAMMDD"_s;
    QTest::newRow("54 66/98 state EX")          << v66 << u"54"_s  <<  3 << u"EX"_s       << false << State;

    // Record 55
    QTest::newRow("55 31/99 due date outside")  << v31 << u"55"_s  << 10 << u"20250101"_s << true  << none;
    QTest::newRow("55 66/98 due date outside")  << v66 << u"55"_s  <<  9 << u"20250101"_s << false << PeriodMessage;
    // The MMAAAA column accepts six digits and also the five-digit "12024"; month 13 or 00 gets
    // the format message, and all zeros asks for the value.
    QTest::newRow("55 month and year")          << v31 << u"55"_s  << 11 << u"122024"_s   << true  << none;
    QTest::newRow("55 five digits")             << v31 << u"55"_s  << 11 << u"12024"_s    << true  << none;
    QTest::newRow("55 month 13")                << v31 << u"55"_s  << 11 << u"132024"_s   << false << u"Informe uma data válida, com o seguinte\nformato: MMAAAA."_s;
    QTest::newRow("55 month 00")                << v66 << u"55"_s  << 10 << u"002024"_s   << false << u"Informe uma data válida, com o seguinte\nformato: MMAAAA."_s;
    QTest::newRow("55 reference zero")          << v66 << u"55"_s  << 10 << u"000000"_s   << false << u"Informe Mês/Ano referente à ocorrência do fato gerador."_s;
    // The substitute's state is refused with a message of its own in 31/99 but with the shared
    // State message in 66/98.
    QTest::newRow("55 31/99 substitute EX")     << v31 << u"55"_s  <<  4 << u"EX"_s       << false << u"Informe uma sigla de UF válida para substituto tributário."_s;
    QTest::newRow("55 66/98 substitute EX")     << v66 << u"55"_s  <<  4 << u"EX"_s       << false << State;
    QTest::newRow("55 substitute empty")        << v66 << u"55"_s  <<  4 << u""_s         << false << u"Informe a sigla da Unidade da Federação do\nsubstituto tributário."_s;
    QTest::newRow("55 favoured empty")          << v31 << u"55"_s  <<  5 << u""_s         << false << u"Informe a sigla da Unidade da Federação favorecida."_s;
    QTest::newRow("55 31/99 payment date")      << v31 << u"55"_s  <<  3 << u""_s         << false << u"Informe Data de Pagamento da GNRE."_s;
    QTest::newRow("55 66/98 payment date")      << v66 << u"55"_s  <<  3 << u""_s         << false << u"Informe Data de Pagamento da GNR."_s;

    // Records 60M, 60A and 60
    QTest::newRow("60M model 2b")               << v31 << u"60M"_s <<  5 << u"2b"_s       << true  << none;
    QTest::newRow("60M model 2A")               << v31 << u"60M"_s <<  5 << u"2A"_s       << false << u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D ou algum dos códigos\nde modelo disponíveis para consulta no menu Tabelas."_s;
    QTest::newRow("60M model empty")            << v31 << u"60M"_s <<  5 << u""_s         << false << u"Informe o Modelo do documento fiscal."_s;
    QTest::newRow("60M model of the table")     << v31 << u"60M"_s <<  5 << u"01"_s       << true  << none;
    // 60A column 4 takes a rate of digits or a code such as "canc" in lower case; all zeros is
    // refused.
    QTest::newRow("60A rate")                   << v31 << u"60A"_s <<  4 << u"1800"_s     << true  << none;
    QTest::newRow("60A code canc")              << v31 << u"60A"_s <<  4 << u"canc"_s     << true  << none;
    QTest::newRow("60A rate zero")              << v31 << u"60A"_s <<  4 << u"0000"_s     << false << u"Informe o Identificador da Situação Tributária/Alíquota do ICMS.\nValores aceitos para este campo: numérico com 2 casas decimais,\nF, I, N, CANC, DESC ou ISS."_s;
    QTest::newRow("60A value zero")             << v31 << u"60A"_s <<  5 << u"0"_s        << false << u"Informe o valor acumulado no final do dia no \ntotalizador parcial."_s;
    // 66/98 record 60 takes only 2B, 2C and 2D, so "01", accepted by 60M, is refused here.
    QTest::newRow("60 model 2b")                << v66 << u"60"_s  <<  3 << u"2b"_s       << true  << none;
    QTest::newRow("60 model 01")                << v66 << u"60"_s  <<  3 << u"01"_s       << false << u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D."_s;
    QTest::newRow("60 model 2A")                << v66 << u"60"_s  <<  3 << u"2A"_s       << false << u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D."_s;
    QTest::newRow("60 model empty")             << v66 << u"60"_s  <<  3 << u""_s         << false << u"Informe o Modelo do cupom fiscal."_s;

    // Record 61
    QTest::newRow("61 66/98 model 2a")          << v66 << u"61"_s  <<  2 << u"2a"_s       << true  << none;
    QTest::newRow("61 66/98 model 2B")          << v66 << u"61"_s  <<  2 << u"2B"_s       << false << u"Informe um código de Modelo válido.\nCódigos aceitos: 2A ou algum dos códigos de\nmodelo disponíveis para consulta no menu Tabelas."_s;
    // For record 61 the period check applies in 31/99 only, the reverse of records 10 and 55.
    QTest::newRow("61 66/98 date outside")      << v66 << u"61"_s  <<  1 << u"20250101"_s << true  << none;
    QTest::newRow("61 31/99 date outside")      << v31 << u"61"_s  <<  1 << u"20250101"_s << false << PeriodMessage;
    QTest::newRow("61 31/99 model zero")        << v31 << u"61"_s  <<  2 << u"0"_s        << false << u"Informe o modelo da nota fiscal."_s;

    // Record 70
    QTest::newRow("70 freight 3")               << v31 << u"70"_s  << 15 << u"3"_s        << false << u"Informe a Modalidade do frete.\nValores aceitos para este campo: 1 (CIF) ou 2 (FOB)."_s;
    QTest::newRow("70 freight 2")               << v66 << u"70"_s  << 15 << u"2"_s        << true  << none;
    QTest::newRow("70 state Ex")                << v66 << u"70"_s  <<  4 << u"Ex"_s       << true  << none;
    QTest::newRow("70 31/99 CNPJ empty")        << v31 << u"70"_s  <<  1 << u""_s         << false << u"CNPJ deve ser numérico."_s;
    QTest::newRow("70 66/98 CNPJ empty")        << v66 << u"70"_s  <<  1 << u""_s         << false << u"CNPJ/CPF deve ser numérico."_s;
    QTest::newRow("70 31/99 CFOP")              << v31 << u"70"_s  <<  9 << u"0"_s        << false << u"Informe o CFOP"_s;
    QTest::newRow("70 66/98 CFOP")              << v66 << u"70"_s  <<  9 << u"0"_s        << false << u"Informe o CFOP."_s;
    QTest::newRow("70 registration empty")      << v66 << u"70"_s  <<  2 << u""_s         << false << u"Informe a Inscrição Estadual."_s;

    // Record 71
    QTest::newRow("71 66/98 CNPJ empty")        << v66 << u"71"_s  <<  1 << u""_s               << true  << none;
    QTest::newRow("71 66/98 CNPJ zeros")        << v66 << u"71"_s  <<  1 << u"00000000000000"_s << true  << none;
    QTest::newRow("71 66/98 CNPJ valid")        << v66 << u"71"_s  <<  1 << u"11222333000181"_s << true  << none;
    QTest::newRow("71 66/98 CNPJ check digit")  << v66 << u"71"_s  <<  1 << u"11222333000182"_s << false << u"Informe um CNPJ válido"_s;
    QTest::newRow("71 31/99 CNPJ any digits")   << v31 << u"71"_s  <<  1 << u"11222333000182"_s << true  << none;
    // The second CNPJ, at column 10, accepts a wrong check digit, but an empty value is refused in
    // both versions with swapped wordings.
    QTest::newRow("71 66/98 sender CNPJ")       << v66 << u"71"_s  << 10 << u"11222333000182"_s << true  << none;
    QTest::newRow("71 31/99 sender CNPJ empty") << v31 << u"71"_s  << 10 << u""_s               << false << u"CNPJ/CPF deve ser numérico."_s;
    QTest::newRow("71 66/98 sender CNPJ empty") << v66 << u"71"_s  << 10 << u""_s               << false << u"CNPJ deve ser numérico."_s;
    // The taker and sender state messages differ between the versions only by the article "o"; the
    // sender column accepts "ex".
    QTest::newRow("71 31/99 taker state")       << v31 << u"71"_s  <<  4 << u"XX"_s             << false << u"Informe uma sigla de UF válida para tomador."_s;
    QTest::newRow("71 66/98 taker state")       << v66 << u"71"_s  <<  4 << u"XX"_s             << false << u"Informe uma sigla de UF válida para o tomador."_s;
    QTest::newRow("71 sender state ex")         << v31 << u"71"_s  <<  9 << u"ex"_s             << true  << none;
    QTest::newRow("71 31/99 sender state")      << v31 << u"71"_s  <<  9 << u"XX"_s             << false << u"Informe uma sigla de UF válida para remetente/destinatário."_s;
    QTest::newRow("71 66/98 sender state")      << v66 << u"71"_s  <<  9 << u"XX"_s             << false << u"Informe uma sigla de UF válida para o remetente/destinatário."_s;
    QTest::newRow("71 31/99 invoice model")     << v31 << u"71"_s  << 13 << u"0"_s              << false << u"Informe o modelo da NF"_s;
    QTest::newRow("71 66/98 invoice model")     << v66 << u"71"_s  << 13 << u"0"_s              << false << u"Informe o modelo da NF."_s;
    QTest::newRow("71 taker registration")      << v31 << u"71"_s  <<  2 << u""_s               << false << u"Informe a Inscrição Estadual do tomador."_s;

    // Record 75
    QTest::newRow("75 situation 000")           << v31 << u"75"_s  <<  7 << u"000"_s      << true  << none;
    QTest::newRow("75 situation empty")         << v31 << u"75"_s  <<  7 << u""_s         << true  << none;
    QTest::newRow("75 situation 090")           << v31 << u"75"_s  <<  7 << u"090"_s      << true  << none;
    QTest::newRow("75 situation 080")           << v31 << u"75"_s  <<  7 << u"080"_s      << false << u"A Situação Tributária é composta por:\n1º dígito: 0, 1 ou 2\n2º dígito: de 0 a 9, exceto 8\n3º dígito: sempre 0"_s;
    QTest::newRow("75 situation 300")           << v31 << u"75"_s  <<  7 << u"300"_s      << false << u"A Situação Tributária é composta por:\n1º dígito: 0, 1 ou 2\n2º dígito: de 0 a 9, exceto 8\n3º dígito: sempre 0"_s;
    // 20240201 is the day after gDtFinal.
    QTest::newRow("75 31/99 start outside")     << v31 << u"75"_s  <<  1 << u"20240201"_s << false << PeriodMessage;
    QTest::newRow("75 31/99 product code")      << v31 << u"75"_s  <<  3 << u""_s         << false << u"Informe o Código do produto ou serviço.\nCódigos da NCM estão disponíveis para consulta no menu Tabelas."_s;
    QTest::newRow("75 66/98 product code")      << v66 << u"75"_s  <<  2 << u""_s         << false << u"Informe o Código do produto ou serviço.\nCódigos da NCM e NBM estão disponíveis para consulta no menu Tabelas."_s;
    QTest::newRow("75 66/98 description")       << v66 << u"75"_s  <<  3 << u""_s         << false << u"Informe a Descrição do produto ou serviço."_s;

    // Record 90
    QTest::newRow("90 count zero")              << v66 << u"90"_s  << 21 << u"0"_s        << false << u"Informe o Número de Registros tipo 90 existentes no arquivo."_s;
    QTest::newRow("90 registration empty")      << v31 << u"90"_s  <<  2 << u""_s         << false << u"Informe a Inscrição Estadual."_s;
    // clang-format on
}

// Turns the placeholder into the full period text, then requires the same answer and exactly the
// listed messages in order; a second message fails the comparison even when the first matches.
void TestLegacyReplacement::replacementChecks()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // value is a local copy, so check may rewrite it without affecting other rows; the rewritten
    // value is not compared here.
    const Outcome outcome = check(version, key, column, value);
    QTEST(outcome.accepted, "accepted");
    const QStringList expected
            = message.isEmpty() ? QStringList() : QStringList{expectedMessage(message)};
    QCOMPARE(outcome.messages, expected);
}

// Trimming follows the kind check: a value that passes its kind is trimmed in place even when a
// rule then refuses it, and one the kind refuses is left as given.
void TestLegacyReplacement::valueIsTrimmedOnceTheKindAccepts()
{
    QString accepted = u"  SP "_s;
    QVERIFY(check(LegacyVersion::Conv31_99, u"50"_s, 4, accepted).accepted);
    QCOMPARE(accepted, u"SP"_s);

    // " XX " passes the letters kind and becomes "XX" before the state rule refuses it.
    QString refusedByRule = u" XX "_s;
    QVERIFY(!check(LegacyVersion::Conv66_98, u"50"_s, 4, refusedByRule).accepted);
    QCOMPARE(refusedByRule, u"XX"_s);

    // " 1A " fails the digit kind of 66/98 record 50 column 1, so the blanks stay.
    QString refusedByKind = u" 1A "_s;
    QVERIFY(!check(LegacyVersion::Conv66_98, u"50"_s, 1, refusedByKind).accepted);
    QCOMPARE(refusedByKind, u" 1A "_s);
}

// The rows give the version and key of each legacy record type.
void TestLegacyReplacement::everyLegacyRecordTypeHasRules_data()
{
    LegacyTestSupport::addRecordTypeRows();
}

// Every record type has a column that must not be emptied: where the rules forget a version or
// one of its record types, every value would be written unchecked.
void TestLegacyReplacement::everyLegacyRecordTypeHasRules()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    // A missing type would mean the key table lacks a record the rows list, so it fails before the
    // column loop.
    const LegacyRecordType *type = findLegacyRecordType(version, key);
    QVERIFY(type);
    QStringList refusals;
    // Columns are numbered from 1 because 0 is the key; the loop ends at the first number
    // legacyColumn does not find.
    for (int column = 1; legacyColumn(*type, column); ++column) {
        // A fresh empty string each time, since check may rewrite the value it is given.
        QString empty;
        // Only messages count: a silent refusal, such as that of a column that cannot be replaced,
        // is no sign of a rule.
        refusals += check(version, key, column, empty).messages;
    }
    QVERIFY2(!refusals.isEmpty(), "no column refuses an empty value: the rules miss this record");
}

// Same columns as replacementChecks, with the answer derived from the message: accepted exactly
// when none is expected.
void TestLegacyReplacement::modelsAreLookedUp_data()
{
    QTest::addColumn<LegacyVersion>("version");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty: accepted

    const auto v31 = LegacyVersion::Conv31_99;
    const auto v66 = LegacyVersion::Conv66_98;
    const QString none;
    // The fixture's database holds the models 1 and 55.
    // clang-format off
    QTest::newRow("01 is model 1")           << v31 << u"50"_s  <<  5 << u"01"_s          << none;
    QTest::newRow("55")                      << v66 << u"71"_s  << 13 << u"55"_s          << none;
    QTest::newRow("2 is no model")           << v31 << u"50"_s  <<  5 << u"02"_s          << Model;
    // A code longer than a 32-bit integer is refused with the Model message rather than accepted.
    QTest::newRow("beyond 32 bits")          << v66 << u"53"_s  <<  5 << u"99999999999"_s << Model;
    QTest::newRow("60M 2C needs no table")   << v31 << u"60M"_s <<  5 << u"2C"_s          << none;
    // 60M accepts "505" against a table holding only models 1 and 55.
    QTest::newRow("60M 505 reads 55")        << v31 << u"60M"_s <<  5 << u"505"_s         << none;
    QTest::newRow("60M 99 is no model")      << v31 << u"60M"_s <<  5 << u"99"_s          << u"Informe um código de Modelo válido.\nCódigos aceitos: 2B, 2C e 2D ou algum dos códigos\nde modelo disponíveis para consulta no menu Tabelas."_s;
    QTest::newRow("61 66/98 1")              << v66 << u"61"_s  <<  2 << u"1"_s           << none;
    QTest::newRow("61 66/98 99 is no model") << v66 << u"61"_s  <<  2 << u"99"_s          << u"Informe um código de Modelo válido.\nCódigos aceitos: 2A ou algum dos códigos de\nmodelo disponíveis para consulta no menu Tabelas."_s;
    // clang-format on
}

// Builds a database instance in a temporary directory and opens the global connection so the model
// check consults its table.
void TestLegacyReplacement::modelsAreLookedUp()
{
    QFETCH(LegacyVersion, version);
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // Removed with its contents when the function returns, after the connection has been reset.
    QTemporaryDir servers;
    const QString serverName = u"HOST\\SQLNORVIK"_s;
    QVERIFY(Testing::createInstance(servers.path(), serverName, Testing::programTables({})));
    modGeneral::gcnBanco = std::make_unique<DatabaseConnection>(
            ConnectionSettings{serverName, u"Sys"_s, Testing::ProgramLogin, 7, servers.path()});
    QVERIFY(modGeneral::gcnBanco->open());

    const Outcome outcome = check(version, key, column, value);
    // Reset before the comparisons, because a failing QCOMPARE returns at once and would otherwise
    // leave the connection open for the tests that follow.
    modGeneral::gcnBanco.reset();
    // An expected message means a refusal; none means an acceptance.
    QCOMPARE(outcome.accepted, message.isEmpty());
    QCOMPARE(outcome.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLegacyReplacement)
#include "tst_legacyreplacement.moc"
