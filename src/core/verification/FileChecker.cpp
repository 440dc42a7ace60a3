/*
 * Checks a file of fixed-width records against one version's rules and emits each finding through
 * the Erro signal. A LineReader reads the file in 64 KiB chunks and hands out each line cut or
 * blank-padded to 126 bytes; readLines copies every line into mLinha, where field() and the checks
 * read it. checkLine picks the record's check list by its two-byte key, and RunState carries the
 * counts and results from line to line until reportWholeFileFindings gives the verdict. The
 * declared period is written by PeriodStart/PeriodEnd checks or convertDeclaredPeriod and read by
 * later InPeriod checks, so the header record must be checked before the records that use the
 * period.
 */
#include "core/verification/FileChecker.h"

#include "core/common/Blanks.h"
#include "core/document/DocumentState.h"
#include "core/document/DocumentView.h"
#include "core/document/Windows1252.h"
#include "core/validators/FieldValidators.h"

#include <QFile>

#include <array>
#include <cstring>

namespace Lumis {

using namespace Qt::StringLiterals;
using namespace FieldPredicates;

namespace {

constexpr qsizetype LineLength = 126;
// A line can span two chunks; readLine's loop joins its pieces.
constexpr qint64 ChunkSize = 1 << 16;

/// Failure numbers of a run, reported with their description.
constexpr int OpenFailure = 53;
constexpr int ReadFailure = 57;
constexpr int ConversionFailure = 13;

/// Reads a file line by line as the document window splits it: a line ends at a line feed, a
/// carriage return right before it is not part of the line. Only the first 126 bytes of a line
/// are kept, blank-padded to 126, so a line of any length costs no more memory.
class LineReader
{
public:
    explicit LineReader(QIODevice &device)
        : m_device(device)
    {
        m_chunk.resize(ChunkSize);
    }

    /// Reads the next line into line(); false at the end of the file or after a read failure.
    bool readLine()
    {
        // The first call also lands here, since both positions start at 0.
        if (m_position == m_end && !fill())
            return false;
        m_kept = 0;
        qint64 rawLength = 0;
        for (;;) {
            const char *start = m_chunk.constData() + m_position;
            const auto *lineFeed = static_cast<const char *>(
                    std::memchr(start, '\n', size_t(m_end - m_position)));
            // The bytes up to the line feed, or the rest of the chunk when the line goes on into
            // the next one.
            const qint64 taken = lineFeed ? lineFeed - start : m_end - m_position;
            // keep stores at most 127 bytes of a line; rawLength still counts every byte, so a
            // long line's carriage return is not mistaken for the kept 127th byte.
            keep(start, taken);
            rawLength += taken;
            m_position += taken;
            if (lineFeed) {
                ++m_position;
                break;
            }
            // When no more bytes come, a last line without a line feed ends here.
            if (!fill())
                break;
        }
        // A carriage return before the line feed ends the line; it only matters when it lies
        // within the kept bytes.
        if (rawLength <= LineLength + 1 && m_kept > 0 && m_line[m_kept - 1] == '\r')
            --m_kept;
        // Pads from at most byte 126, so the extra byte never shows: "ABC\r\n" keeps 3 bytes and
        // bytes 3 to 125 become blanks.
        std::fill(m_line.begin() + std::min(m_kept, LineLength), m_line.end(), ' ');
        return true;
    }

    /// The line read last, 126 bytes.
    QByteArrayView line() const { return QByteArrayView(m_line.data(), LineLength); }

    // Reflects only the latest fill, so it means something only after readLine has returned false.
    bool failed() const { return m_failed; }

private:
    void keep(const char *bytes, qint64 count)
    {
        // Bounded by the room left in the 127-byte buffer; any further bytes of the line are
        // dropped.
        const qsizetype taken = qsizetype(std::min<qint64>(qint64(m_line.size()) - m_kept, count));
        std::memcpy(m_line.data() + m_kept, bytes, size_t(taken));
        m_kept += taken;
    }

    bool fill()
    {
        // read answers -1 on failure and 0 at the end; both leave an empty chunk, and only the
        // failure sets the flag.
        const qint64 read = m_device.read(m_chunk.data(), ChunkSize);
        m_failed = read < 0;
        m_position = 0;
        m_end = std::max<qint64>(read, 0);
        return m_end > 0;
    }

    QIODevice &m_device;
    QByteArray m_chunk;
    qint64 m_position = 0;
    qint64 m_end = 0;
    bool m_failed = false;
    std::array<char, LineLength + 1> m_line{}; ///< one byte more, to see a carriage return
    qsizetype m_kept = 0;
};

/// Whether a line's two-byte record key is \a expected.
bool isKey(QByteArrayView key, const char (&expected)[3])
{
    // Only the first two bytes are compared; callers pass field(1, 2).
    return key[0] == expected[0] && key[1] == expected[1];
}

// For example, 57 with "x" gives "57 - x".
QString failureText(int number, const QString &description)
{
    return QString::number(number) + u" - " + description;
}

} // namespace

// Lives for one run of checkFile; verdict is set only by reportWholeFileFindings.
struct FileChecker::RunState
{
    qint32 records10 = 0;
    qint32 records11 = 0;
    qint32 records54 = 0;
    qint32 records75 = 0;
    qint32 records85 = 0;
    qint32 records86 = 0;
    bool seen90 = false;
    // Starts true and keeps the result of the last checked record; lines of type 11 or 90, and
    // keys that match no record, return it unchanged.
    bool lineResult = true;
    // Once set by a failing line or a missing record it stays set for the rest of the run.
    bool errorFlag = false;
    bool verdict = false;
};

// The period starts at modGeneral::zeroDate, and the number format is taken from the system locale
// once, here.
FileChecker::FileChecker(const VersionRules &rules, QObject *parent)
    : QObject(parent)
    , mDataInicial(modGeneral::zeroDate())
    , mDataFinal(modGeneral::zeroDate())
    , m_rules(rules)
    , m_numberFormat(NumberFormat::system())
{ }

FileChecker::~FileChecker() = default;

bool FileChecker::VerificaArquivo(const DocumentView &rtbArquivo)
{
    // Reads the file at modGeneral::gsArquivo for as many lines as the view shows, not the view's
    // text.
    return checkFile(modGeneral::gsArquivo, GetTotalLines(rtbArquivo));
}

void FileChecker::ProcCancelado()
{
    mCancelado = true;
}

qint32 FileChecker::GetTotalLines(const DocumentView &rtbArquivo) const
{
    return rtbArquivo.lineCount();
}

// The hook runs before each line and before the cancel check, so a hook that calls ProcCancelado
// stops the run at that line.
void FileChecker::setLineHook(std::function<void()> hook)
{
    m_lineHook = std::move(hook);
}

bool FileChecker::checkFile(const QString &path, qint32 totalLines)
{
    RunState run;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(failureText(OpenFailure, file.errorString()), 0);
        return false;
    }
    // False only after a run failure has been recorded, which makes the dereference below hold.
    const bool readToTheEnd = readLines(file, totalLines, run);
    file.close();
    // A read failure or a header date that is no date reports only its failure text: no whole-file
    // findings follow.
    if (!readToTheEnd) {
        report(*m_runFailure, 0);
        return false;
    }
    reportWholeFileFindings(run);
    return run.verdict;
}

bool FileChecker::readLines(QIODevice &file, qint32 totalLines, RunState &run)
{
    LineReader reader(file);
    // Bounded by the view's line count; lines past the file's end are filled with '0', and a real
    // line with key "00" also stops the run.
    for (qint32 lineNumber = 1; lineNumber <= totalLines; ++lineNumber) {
        if (m_lineHook)
            m_lineHook();
        // A cancelled run still returns true, so the missing 10 and 11 records are reported.
        if (mCancelado)
            break;
        if (reader.readLine()) {
            std::copy_n(reader.line().begin(), LineLength, mLinha.begin());
        } else if (reader.failed()) {
            failRun(ReadFailure, file.errorString());
            return false;
        } else {
            mLinha.fill('0'); // a line the file does not have: its key "00" ends the run
        }
        const QByteArrayView key = field(1, 2);
        if (isKey(key, "00"))
            break;
        if (!checkLine(key, lineNumber, run))
            run.errorFlag = true;
        // A check that recorded a run failure ends the run at once.
        if (m_runFailure)
            return false;
    }
    return true;
}

/// Counts the line's record and hands it to its check; answers the line result the run keeps.
bool FileChecker::checkLine(QByteArrayView key, qint32 lLinha, RunState &run)
{
    // The second and later record of a type is reported and clears the line result; a duplicate
    // type 10 is not checked again.
    const auto duplicate = [&](qint32 count) {
        if (count <= 1)
            return false;
        report(u"Linha "_s + QString::number(lLinha) + u" - Arquivo com mais de um registro Tipo "_s
                       + Windows1252::decode(key),
               lLinha);
        run.lineResult = false;
        return true;
    };
    if (isKey(key, "10")) {
        if (!duplicate(++run.records10))
            run.lineResult = VerificaTR10(lLinha);
        return run.lineResult;
    }
    // Type 11 lines are only counted, never matched against the rule records.
    if (isKey(key, "11")) {
        duplicate(++run.records11);
        return run.lineResult;
    }
    if (isKey(key, "90")) {
        run.seen90 = true;
        return run.lineResult;
    }
    // Counted before the match below, whether or not a record's checks exist for the key.
    if (m_rules.countsItemsAndProducts) {
        run.records54 += isKey(key, "54");
        run.records75 += isKey(key, "75");
    }
    if (m_rules.hasExportRecords) {
        run.records85 += isKey(key, "85");
        run.records86 += isKey(key, "86");
    }
    // The first record whose key matches decides; later ones with the same key never run.
    for (const RecordChecks &record : m_rules.records) {
        if (isText(key, record.key)) {
            run.lineResult = runRecordChecks(record, lLinha);
            break;
        }
    }
    return run.lineResult;
}

void FileChecker::reportWholeFileFindings(RunState &run)
{
    // Reported even for a cancelled run, which then ends with the verdict still false.
    if (run.records10 == 0) {
        report(u"Registro tipo 10 não encontrado."_s, 0);
        run.errorFlag = true;
    }
    if (run.records11 == 0) {
        report(u"Registro tipo 11 não encontrado."_s, 0);
        run.errorFlag = true;
    }
    if (mCancelado)
        return;
    // Each finding clears the line result, so it hides the findings after it.
    const auto finding = [&](bool missing, const QString &message) {
        if (run.lineResult && missing) {
            report(message, 0);
            run.lineResult = false;
        }
    };
    // A null message means the version has no such rule.
    if (m_rules.itemsWithoutProducts)
        finding(run.records54 > 0 && run.records75 == 0,
                QString::fromUtf16(m_rules.itemsWithoutProducts));
    if (m_rules.hasExportRecords)
        finding(run.records86 > 0 && run.records85 == 0,
                u"Existe TR 86 sem TR 85. Arquivo incompleto."_s);
    finding(!run.seen90, u"Nenhum registro Tipo 90 encontrado. Arquivo incompleto."_s);
    // A failed last record also blocks the verdict, since lineResult still holds its result.
    if (!run.errorFlag && run.lineResult) {
        run.verdict = true;
        report(QString(), 0);
        report(u"Fim das Verificações - Arquivo Ok!"_s, 0);
    }
}

bool FileChecker::VerificaTR10(qint32 lLinha)
{
    for (const RecordChecks &record : m_rules.records) {
        // A version without a type 10 record passes its header unchecked.
        if (record.key == u"10")
            return runRecordChecks(record, lLinha);
    }
    return true;
}

bool FileChecker::checkLegacyHeader(qint32 lLinha, QChar versionCode, HeaderCodes codes)
{
    // With Digits codes both sides are read as digit values and any non-digit as 0, so "A" and "0"
    // compare equal.
    const bool asDigits = codes == HeaderCodes::Digits;
    const auto asText = [asDigits](QChar character) {
        if (!asDigits)
            return QString(character);
        return QString::number(character.isDigit() ? character.digitValue() : 0);
    };
    const QString line = u"Linha "_s + QString::number(asDigits ? lLinha : 1);
    const QString code = asText(fieldText(124, 1).at(0));
    if (code != asText(versionCode)) {
        report(line + u" - Registro tipo 10 com padrão incorreto - "_s + code, lLinha);
        return false;
    }
    // The period is converted before the purpose is checked, and its failure ends the run through
    // failRun instead of a line message.
    if (!convertDeclaredPeriod())
        return false;
    const QString finalidade = asText(fieldText(126, 1).at(0));
    if (finalidade != u"1" && finalidade != u"2") {
        report(line
                       + u" - A finalidade desta Declaração não é válida para o NORVIK. "
                         u"Finalidade = "_s
                       + finalidade,
               lLinha);
        return false;
    }
    return true;
}

bool FileChecker::runRecordChecks(const RecordChecks &record, qint32 lLinha)
{
    bool passed = true;
    for (const std::span<const FieldCheck> checks :
         {record.checks, record.moreChecks, record.lastChecks}) {
        if (!passed && m_rules.stopsAtFirstFailure)
            break;
        // runChecks is called first so that, without stopsAtFirstFailure, every list runs even
        // after a failure.
        passed = runChecks(checks, lLinha) && passed;
    }
    return passed;
}

bool FileChecker::runChecks(std::span<const FieldCheck> checks, qint32 lLinha)
{
    // A Then check runs only when the check before it passed and no blank NumericOrBlank ended the
    // chain; a skipped one reports nothing and counts as failed for the next Then. With A (Always,
    // NumericOrBlank), B (Then), C (Then), D (Always): a blank A skips B and C silently and D
    // runs; a failing A reports once and skips B and C.
    bool result = true;
    bool previousPassed = true;
    bool chainEnded = false;
    for (const FieldCheck &check : checks) {
        if (check.step == FieldStep::Always) {
            chainEnded = false;
        } else if (!previousPassed || chainEnded) {
            previousPassed = false;
            continue;
        }
        const QByteArrayView value = field(check.start, check.length);
        previousPassed = passes(check, value, chainEnded);
        if (previousPassed)
            continue;
        result = false;
        const QString shown
                = check.rule == FieldRule::DatesInOrder ? QString() : Windows1252::decode(value);
        report(u"Linha "_s + QString::number(lLinha) + QStringView(check.text) + shown
                       + QStringView(check.tail),
               lLinha);
        if (m_rules.stopsAtFirstFailure)
            return false;
    }
    return result;
}

bool FileChecker::passes(const FieldCheck &check, QByteArrayView value, bool &endsChain)
{
    const auto accepted = [&] { return QStringView(check.accepted); };
    const auto numeric = [&] { return isNumber(value, m_numberFormat); };
    const auto character = [&](qsizetype index) { return value.sliced(index, 1); };
    switch (check.rule) {
    case FieldRule::Numeric:
        return numeric();
    case FieldRule::NonZero:
        return startsWithNonZero(value);
    case FieldRule::NumericNonZero:
        return numeric() && startsWithNonZero(value);
    case FieldRule::NumberFrom1To2: {
        const std::optional<double> n = numberOf(value, m_numberFormat);
        return n && *n >= 1 && *n <= 2;
    }
    case FieldRule::NumericValueIn:
        // The whole field must be numeric, but its leading number is compared; with "1|6-14", " 7"
        // lies in 6-14 and passes.
        return numeric() && isValueIn(leadingValue(value), accepted());
    case FieldRule::NumericOrBlank:
        // Set on each NumericOrBlank check, so a filled one reopens the chain.
        endsChain = isBlank(value);
        return endsChain || numeric();
    case FieldRule::NumericOrWord:
        return numeric() || isOneOfInCapitals(blanksTrimmed(value), accepted()); // one word
    case FieldRule::Date:
        return dateOf(value).has_value();
    case FieldRule::InPeriod: {
        const std::optional<QDate> date = dateOf(value);
        // Compares with whatever period was set before; before any header both ends are the zero
        // date.
        return date && *date >= mDataInicial && *date <= mDataFinal;
    }
    case FieldRule::PeriodStart:
    case FieldRule::PeriodEnd: {
        const std::optional<QDate> date = dateOf(value);
        // Only a valid date is stored; a failing one leaves the earlier value.
        if (date)
            (check.rule == FieldRule::PeriodStart ? mDataInicial : mDataFinal) = *date;
        return date.has_value();
    }
    case FieldRule::DatesInOrder: {
        // Needs a field at least 16 bytes wide. A side that is no date does not fail this check.
        const std::optional<QDate> first = dateOf(value.first(8));
        const std::optional<QDate> second = dateOf(value.sliced(8, 8));
        return !first || !second || *second >= *first;
    }
    case FieldRule::DateOrZero:
        // "00000000" is no date (month 0) but passes as a numeric leading 0.
        return dateOf(value) || (numeric() && !startsWithNonZero(value));
    case FieldRule::DateOrNumeric:
        return dateOf(value) || numeric();
    case FieldRule::OneOf:
        return isOneOf(value, accepted());
    case FieldRule::OneOfInCapitals:
        return isOneOfInCapitals(value, accepted());
    case FieldRule::DocumentStatus:
        return isOneOfInCapitals(value, QStringView(m_rules.documentStatusCodes));
    case FieldRule::FreightCode:
        return isOneOf(value, QStringView(m_rules.freightCodes));
    case FieldRule::FirstCharacterOneOf:
        // The character helpers need the field to be longer than the index read; LastTwoOneOf
        // needs three characters.
        return isOneOf(character(0), accepted());
    case FieldRule::SecondCharacterOneOf:
        return isOneOf(character(1), accepted());
    case FieldRule::ThirdCharacterOneOf:
        return isOneOf(character(2), accepted());
    case FieldRule::LastTwoOneOf:
        return isOneOf(value.sliced(1, 2), accepted());
    case FieldRule::ThreeCharacters:
        return blanksTrimmed(value).size() >= 3;
    case FieldRule::Blank:
        return isBlank(value);
    case FieldRule::Filled:
        return !isBlank(value);
    case FieldRule::LettersAndDigits:
        return isLettersAndDigits(value);
    case FieldRule::StateCode:
        return isStateCode(value);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

QByteArrayView FileChecker::field(qsizetype start, qsizetype length) const
{
    // start is 1-based and start - 1 + length may not exceed 126; field(124, 1) is byte 123.
    return QByteArrayView(mLinha.data(), LineLength).sliced(start - 1, length);
}

QString FileChecker::fieldText(qsizetype start, qsizetype length) const
{
    return Windows1252::decode(field(start, length));
}

bool FileChecker::convertDeclaredPeriod()
{
    // Converts the dates at columns 108 and 116; the first failure stops, so the start may be set
    // while the end keeps its old value.
    for (const auto &[start, end] : {std::pair{108, &mDataInicial}, std::pair{116, &mDataFinal}}) {
        const std::optional<QDate> date = dateOf(field(start, 8));
        if (!date) {
            failRun(ConversionFailure, u"Tipo incompatível: a data \""_s + fieldText(start, 8)
                                               + u"\" do registro tipo 10 não é uma data"_s);
            return false;
        }
        *end = *date;
    }
    return true;
}

void FileChecker::failRun(int number, const QString &description)
{
    // Only records the text; checkFile reports it once readLines has stopped.
    m_runFailure = failureText(number, description);
}

void FileChecker::report(const QString &message, qint32 lLinha)
{
    Q_EMIT Erro(message, lLinha);
}

} // namespace Lumis
