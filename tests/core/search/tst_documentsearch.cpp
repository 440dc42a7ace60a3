/*
 * Tests DocumentSearch's finding and replacing in a TextDocument of fixed-width records, with a
 * RecordingInteraction taking the window's part: it logs warnings, questions, hits and state
 * changes, and answers questions from a queue, 6 as Yes and 7 as No. Each Fixture writes the lines
 * to a temporary file, loads them into a document, sets the file, version and altered globals, and
 * then builds the dictionary, layout and search for one layout version. Hand-written cases each
 * check one situation: the hits, messages, focus, selection, undo and the altered flag. Randomized
 * cases with fixed seeds compare ProcuraTextoDocumento with QString::indexOf. They also compare a
 * search cycle and a replace-all with plainCycle and plainReplaceAll, which are simple rules over
 * the decoded text.
 */
#include "core/dictionary/modConvenios.h"
#include "core/document/DocumentState.h"
#include "core/document/RecordKey.h"
#include "core/document/TextDocument.h"
#include "core/document/modTRs.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/v76_03/modConv76_03.h"
#include "core/search/DocumentSearch.h"
#include "core/search/SearchLayout.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

using Focus = SearchInteraction::Focus;

// Warning given when a search finds nothing; a replace-all run that wrapped and found nothing more
// ends with it too.
const QString NotFound = u"Texto não encontrado."_s;
// Question asked when a cycle reaches the end of the record type's lines; in these tests 6 goes on
// from the start and 7 ends the cycle.
const QString Wrap = u"Fim da pesquisa. Deseja continuar a pesquisa no início do texto?"_s;
// Fourteen digits: a CNPJ written at position 3 fills positions 3 to 16 and ends just before the
// IE at 17.
const QString Cnpj1 = u"11111111111111"_s;
const QString Cnpj2 = u"22222222222222"_s;

/// Records the window's side of a search and answers its questions from a queue (No when empty).
struct RecordingInteraction : SearchInteraction
{
    // Text and focus go to parallel lists, so the warning at index i asked for the focus at index
    // i.
    void warn(const QString &text, Focus focus) override
    {
        warnings << text;
        focuses << focus;
    }
    // Answers are taken in order, one per question; the tests use 6 for Yes and 7 for No, so an
    // empty queue declines every later length or wrap question.
    int ask(const QString &question) override
    {
        questions << question;
        return answers.isEmpty() ? 7 : answers.takeFirst();
    }
    // The tests show line as 1-based (a hit on the second line arrives as 2) and coluna as the
    // 1-based position (a CNPJ at position 3 arrives as 3).
    void showHit(qint32 line, qint16 coluna, const QString &tipo) override
    {
        hits << line;
        hitColumns << coluna;
        hitKeys << tipo;
    }
    void cycleChanged(bool c) override { continuing = c; }
    void setBusy(bool b) override { busy = b; }
    // Holds the last text reported; the dictionary tests see it set when a replacement is trimmed
    // and left empty when it is written as typed.
    void replacementTextChanged(const QString &text) override { replacementText = text; }
    // Counts every call and allows it while the count stays within questionsBeforeStop; setting
    // that to questionsToGoOn + 2 lets exactly two more calls go on and stops the search at the
    // third.
    bool keepGoing() override { return ++questionsToGoOn <= questionsBeforeStop; }

    QStringList warnings;
    QList<Focus> focuses;
    QStringList questions;
    QList<int> answers;
    QList<qint32> hits;
    QList<qint16> hitColumns;
    QStringList hitKeys;
    bool continuing = false;
    bool busy = false;
    QString replacementText;
    int questionsToGoOn = 0;
    // The maximum means no search is stopped unless a test lowers it.
    int questionsBeforeStop = std::numeric_limits<int>::max();
};

/// A line of record key \a key with each text written at its 1-based position.
QString line(const QString &key, const QList<std::pair<int, QString>> &fields = {})
{
    // Padding makes every record 126 characters wide; each field text overwrites from its 1-based
    // position, so CNPJ at 3 with 14 digits covers indexes 2 to 15, and an empty text changes
    // nothing.
    QString text = key.leftJustified(126, u' ');
    for (const auto &[position, value] : fields)
        text.replace(position - 1, value.size(), value);
    return text;
}

/// Record 50 (the same positions in every version): CNPJ at 3, IE at 17, UF at 39.
QString record50(const QString &cnpj, const QString &ie = QString())
{
    // UF "SP" is always written; an empty IE leaves positions 17 onward blank.
    return line(u"50"_s, {{3, cnpj}, {17, ie}, {39, u"SP"_s}});
}

/// A saved file and its open document, with the search of one version over them.
struct Fixture
{
    // Lines are joined with CR LF, one more CR LF ends the last line, and the result is converted
    // to Latin-1 bytes.
    Fixture(const QString &version, const QStringList &lines)
        : Fixture(version, lines.join(u"\r\n"_s).toLatin1() + "\r\n")
    { }

    // The same bytes are written to a file in a fresh temporary folder and set as the document's
    // buffer; the file, version and altered globals are set before the dictionary, layout and
    // search are built, and gbAlterado starts false so tests can see whether a replacement set it.
    Fixture(const QString &version, const QByteArray &bytes)
    {
        modGeneral::gsArquivo = folder.filePath(u"saved.txt"_s);
        QFile file(modGeneral::gsArquivo);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        document.setBuffer(DocumentBuffer(bytes));
        modDocument::gsConvenio = version;
        modDocument::gbAlterado = false;
        // Only versions whose layout row names a dictionary get a live dictionary built.
        if (const LayoutVersion *row = layoutVersionNamed(version); row && row->dictionary)
            buildLiveDictionary(*row->dictionary);
        layout = searchLayoutFor(version);
        search = std::make_unique<DocumentSearch>(*layout, ui);
    }

    // Columns are named by their caption: entry 0 of the list is skipped and entry i gives column
    // i - 1. When no entry from index 1 on matches, coluna stays -1, meaning any column; with
    // repeated captions the last match wins.
    SearchCriteria criteria(const QString &tipo, const QString &caption, const QString &texto,
                            bool matchCase = false) const
    {
        qint32 coluna = -1;
        const QList<SearchColumnEntry> entries = layout->columnEntries(tipo);
        for (qsizetype index = 1; index < entries.size(); ++index)
            if (entries.at(index).texto == caption)
                coluna = qint32(index - 1);
        return SearchCriteria{tipo, coluna, texto, matchCase};
    }

    // reinicio is passed straight to LocalizarNoDocumento; the random cycle test sets it on the
    // first call of each cycle only.
    bool find(const SearchCriteria &criteria, bool reinicio = false)
    {
        return search->LocalizarNoDocumento(document, criteria, reinicio);
    }

    QString lineText(int index) const { return document.lineText(index); }

    QTemporaryDir folder;
    TextDocument document;
    std::unique_ptr<SearchLayout> layout;
    RecordingInteraction ui;
    // Declared last, so it is destroyed first, before the layout and ui it was built with; folder,
    // declared first, goes last and takes the file with it.
    std::unique_ptr<DocumentSearch> search;
};

/// Bytes the fields of a damaged or random file hold: zeros above all (overlapping occurrences
/// of "00"), other digits, letters of both cases with and without accents, blanks, a CR and a
/// few bytes of Windows-1252's own range.
const QByteArray FieldBytes = "00000000000123456789  ABCSPabcsp"
                              "\xC1\xE1\xC7\xE7\xD5\xF5\x8A\x9A\x9F\xFF\xB5\r";

/// A random file of record keys of \a types: mostly whole records, some short, long or empty
/// lines, keys in small letters, LF or CR LF line breaks, at times no break at the end.
QByteArray randomFile(QRandomGenerator &random, const QStringList &types)
{
    QByteArray bytes;
    // Between 20 and 79 lines, each of a randomly chosen type, one key in eight in small letters.
    for (int count = random.bounded(20, 80); count > 0; --count) {
        QByteArray line = types.at(random.bounded(qsizetype(types.size()))).toLatin1();
        if (random.bounded(8) == 0)
            line = line.toLower();
        const int kind = random.bounded(10);
        // kind 0 (one in ten) gives 0 to 3 characters, often cutting the key itself; kind 1 gives
        // 4 to 125; kind 2 gives a long line of 140; the other seven in ten give the full 126.
        const int length = kind == 0   ? random.bounded(0, 4)
                           : kind == 1 ? random.bounded(4, 126)
                           : kind == 2 ? 140
                                       : 126;
        // Random field bytes pad the key up to the length, and truncate cuts a key longer than it,
        // e.g. "60M" cut to 2 gives "60".
        while (line.size() < length)
            line += FieldBytes.at(random.bounded(qsizetype(FieldBytes.size())));
        line.truncate(length);
        // One break in four is LF alone, so a file mixes break styles.
        bytes += line + (random.bounded(4) == 0 ? "\n" : "\r\n");
    }
    // One file in three loses one or two bytes at its end: part or all of the last break, or with
    // an LF break and two bytes, the last character too.
    if (random.bounded(3) == 0)
        bytes.chop(random.bounded(1, 3));
    return bytes;
}

/// \a text with the case of some of its letters turned (accented capitals included).
QString withSomeCaseTurned(QRandomGenerator &random, QString text)
{
    // Each character has a one in three chance; a character without case stays as it is.
    for (QChar &character : text)
        if (random.bounded(3) == 0)
            character = character.isUpper() ? character.toLower() : character.toUpper();
    return text;
}

/// A text to look for: mostly a piece of \a text (at times across a field's edge or a line
/// break), else a few characters (runs of zeros, characters no byte of a file stands for but
/// some fold as one does), some of their letters' case turned.
QString randomText(QRandomGenerator &random, const QString &text)
{
    QString found;
    // bounded(5) > 1 holds for 2, 3 and 4, so three times in five a piece of 1 to 6 characters is
    // taken from a random start; mid stops at the text's end, so a piece may be shorter.
    if (random.bounded(5) > 1 && !text.isEmpty()) {
        found = text.mid(random.bounded(text.size()), random.bounded(1, 7));
    } else {
        const QStringList odd{u"00"_s,     u"000"_s,    u"0"_s,      u"S"_s,
                              u"\u00C1"_s, u"\u039C"_s, u"\u212A"_s, u"\u017F"_s,
                              u"\u0178"_s, u"\u0160"_s, u"\n"_s,     u"\r"_s};
        // One to three entries of the list are joined.
        for (int count = random.bounded(1, 4); count > 0; --count)
            found += odd.at(random.bounded(odd.size()));
    }
    return withSomeCaseTurned(random, found);
}

/// The whole text of \a document, line breaks as "\n".
QString wholeText(const TextDocument &document)
{
    return document.textRange(0, document.buffer().characterCount());
}

/// Criteria over \a f's document: mostly the record type of one of its lines and a short text
/// of that line, some of its letters' case turned, else any type of \a types or any text;
/// one column or any.
SearchCriteria randomCriteria(QRandomGenerator &random, const Fixture &f, const QStringList &types)
{
    // A random line drives the choice: three times in four its own record type is searched for,
    // else any of types, which may have no line in the file.
    const QString sample = f.document.lineText(random.bounded(f.document.lineCount()));
    const QString tipo = random.bounded(4) > 0 ? modConvenios::RetornaTipoTR(sample)
                                               : types.at(random.bounded(qsizetype(types.size())));
    // Two times in three a 1 to 3 character piece of that same line is the text, so hits are
    // likely; otherwise randomText over the whole text, which may cross line breaks.
    const QString texto
            = random.bounded(3) > 0 && !sample.isEmpty()
                      ? withSomeCaseTurned(random, sample.mid(random.bounded(sample.size()),
                                                              random.bounded(1, 4)))
                      : randomText(random, wholeText(f.document));
    // As in Fixture::criteria, the entry list has one entry more than there are columns; half the
    // time -1 (any column) is chosen, else a value from -1 up to the last column.
    const qint32 columns = qint32(f.layout->columnEntries(tipo).size()) - 1;
    const qint32 coluna = random.bounded(2) == 0 ? -1 : random.bounded(-1, columns);
    return SearchCriteria{tipo, coluna, texto, random.bounded(2) == 1};
}

/// The hits of one search cycle by the rule itself, over the document's decoded text: each
/// occurrence searched from the end of the one before, kept when its line has the record key
/// and a column (the chosen one, else the first in the list) wholly holds it.
QList<qint64> plainCycle(const Fixture &f, const SearchCriteria &criteria)
{
    // If first comes back negative the record type has no lines, and the cycle has no hits.
    qint32 first = -1;
    qint32 last = -2;
    modTRs::LocalizaLinhasTipo(f.document, criteria.tipo, first, last);
    const QList<SearchColumnEntry> entries = f.layout->columnEntries(criteria.tipo);
    // A chosen column narrower than the text can hold no hit, so the whole cycle is empty.
    if (first < 0
        || (criteria.coluna >= 0
            && criteria.texto.size() > f.layout->columnWidth(criteria.tipo, criteria.coluna)))
        return {};
    const QString text = wholeText(f.document);
    // The range ends where the line after the type's last line starts, or at the text's end; an
    // occurrence must end inside it.
    const qint64 end = last + 1 < f.document.lineCount() ? f.document.lineStart(last + 1)
                                                         : qint64(text.size());
    const Qt::CaseSensitivity cs = criteria.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype length = criteria.texto.size();
    QList<qint64> hits;
    // Each next search starts at the end of the previous occurrence, so occurrences never overlap:
    // "00" is found at 0 and 2 in "0000", and only once in "000". The loop stops at the first
    // occurrence past the range, since later ones start later still.
    for (qsizetype at = text.indexOf(criteria.texto, f.document.lineStart(first), cs);
         at >= 0 && at + length <= end; at = text.indexOf(criteria.texto, at + length, cs)) {
        // Lines between first and last may be of other types, so each occurrence's own line key is
        // checked.
        const qint64 lineStart = f.document.lineStart(f.document.lineFromPosition(at));
        if (modConvenios::RetornaTipoTR(text.mid(lineStart, 3)) != criteria.tipo)
            continue;
        // Columns are tried in list order and the first that wholly holds the occurrence takes it;
        // with a chosen column only that one can. An occurrence across two fields fits none and is
        // dropped, e.g. "505" from a CNPJ into its IE.
        for (qint32 coluna = 0; coluna + 1 < entries.size(); ++coluna) {
            const qint64 start = lineStart + entries.at(coluna).dado;
            const bool chosen = criteria.coluna < 0 || coluna == criteria.coluna;
            if (chosen && at >= start
                && at + length <= start + f.layout->columnWidth(criteria.tipo, coluna)) {
                hits << at;
                break;
            }
        }
    }
    return hits;
}

/// The text after one replace-all cycle by the rule itself (the wrap question answered No):
/// each occurrence searched from the end of the one before, or after the text that replaced
/// it; a hit outside the record key replaced at once, so that later hits of its line are
/// judged at their new places.
QString plainReplaceAll(const Fixture &f, const SearchCriteria &criteria, const QString &valor)
{
    QString text = wholeText(f.document);
    qint32 first = -1;
    qint32 last = -2;
    modTRs::LocalizaLinhasTipo(f.document, criteria.tipo, first, last);
    const QList<SearchColumnEntry> entries = f.layout->columnEntries(criteria.tipo);
    if (first < 0)
        return text;
    // Not const: each replacement shifts it by the length difference ("Z" by "ZZ" moves it one
    // right), so later lines of the type stay inside the range.
    qint64 end = last + 1 < f.document.lineCount() ? f.document.lineStart(last + 1)
                                                   : qint64(text.size());
    const Qt::CaseSensitivity cs = criteria.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype length = criteria.texto.size();
    for (qsizetype at = text.indexOf(criteria.texto, f.document.lineStart(first), cs);
         at >= 0 && at + length <= end;) {
        // The line start comes from the changed text itself, since earlier replacements moved
        // positions and a replacement holding a line break adds lines.
        const qsizetype lineStart = at == 0 ? 0 : text.lastIndexOf(u'\n', at - 1) + 1;
        qint32 field = -1;
        // field is the layout's index of the column holding the occurrence, found in list order as
        // in plainCycle.
        for (qint32 coluna = 0; field < 0 && coluna + 1 < entries.size(); ++coluna) {
            const qint64 start = lineStart + entries.at(coluna).dado;
            if ((criteria.coluna < 0 || coluna == criteria.coluna) && at >= start
                && at + length <= start + f.layout->columnWidth(criteria.tipo, coluna))
                field = f.layout->columnIndex(criteria.tipo, qint32(start), qint32(lineStart));
        }
        // Occurrences in a line of another type, in no column, or in column 0 (the record key) are
        // skipped, and the search goes on after them.
        if (modConvenios::RetornaTipoTR(text.mid(lineStart, 3)) != criteria.tipo || field <= 0) {
            at = text.indexOf(criteria.texto, at + length, cs);
            continue;
        }
        // Replaced at once, so the next occurrence is judged by the text as it now is; searching
        // resumes after the replacement, so the new text itself is not searched again.
        text.replace(at, length, valor);
        end += valor.size() - length;
        at = text.indexOf(criteria.texto, at + valor.size(), cs);
    }
    return text;
}

// Header 10, a record 50 with CNPJ1, a record 51 holding CNPJ1, a record 50 with CNPJ2 and CNPJ1
// as its IE, another record 50 with CNPJ1, and trailer 90. A CNPJ search in record 50 hits only
// the second and fifth lines.
QStringList standardLines()
{
    return {line(u"10"_s),          record50(Cnpj1), line(u"51"_s, {{3, Cnpj1}}),
            record50(Cnpj2, Cnpj1), record50(Cnpj1), line(u"90"_s)};
}

} // namespace

// Qt Test cases for DocumentSearch; each _data slot feeds rows to the slot of the same name
// without the suffix.
class TestDocumentSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsOccurrencesWhollyInsideTheRange_data();
    void findsOccurrencesWhollyInsideTheRange();
    void findsInOneColumnOfOneRecordType_data();
    void findsInOneColumnOfOneRecordType();
    void endsOfTheSearch_data();
    void endsOfTheSearch();
    void anyColumnTakesOccurrencesInsideOneField();
    void matchCase();
    void textLongerThanTheColumnIsNotSearched();
    void refusesMeaninglessReplacements_data();
    void refusesMeaninglessReplacements();
    void lengthQuestionOncePerCycle();
    void replacesOneHitAndSearchesOn();
    void replaceWithoutHitOnlySearches();
    void replaceAllPassesOverTheRecordKey();
    void replaceAllKeepsTheRangeOnTheRecordTypesLines();
    void refusedValueChangesNothing_data();
    void refusedValueChangesNothing();
    void dictionaryTrimsTheReplacement_data();
    void dictionaryTrimsTheReplacement();
    void undoRestoresAReplacement();
    void findsWhatAPlainSearchOfTheTextFinds();
    void searchCycleMatchesThePlainRule_data();
    void searchCycleMatchesThePlainRule();
    void stoppedSearchChangesNothing();
    void replaceAllMatchesThePlainRule_data();
    void replaceAllMatchesThePlainRule();
    void stoppedReplaceAllChangesNothing();
    void replaceAllInTheKeyLeavesTheRestOfTheLine();
    void searchesTheOpenTextWhenTheFileChanges_data();
    void searchesTheOpenTextWhenTheFileChanges();
};

void TestDocumentSearch::findsOccurrencesWhollyInsideTheRange_data()
{
    // at is where "abcde" is written, from and to bound the search (to -1 for the document's end),
    // and found is the expected start or -1.
    QTest::addColumn<qint64>("at");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<qint64>("found");
    // The text is looked for in growing slices: occurrences on their edges are found once.
    for (const qint64 at : {0, 1020, 1022, 1024, 3070, 3072, 5000})
        QTest::addRow("at %lld", at) << at << qint64(0) << qint64(-1) << at;
    // from is one past the occurrence's start, so the occurrence lies before the range.
    QTest::newRow("before the range") << qint64(1024) << qint64(1025) << qint64(-1) << qint64(-1);
    // to is exclusive: 1024 + 5 = 1029 lets the occurrence end exactly at the range's end, while
    // 1028 cuts its last character off.
    QTest::newRow("ends with the range")
            << qint64(1024) << qint64(0) << qint64(1029) << qint64(1024);
    QTest::newRow("runs past the range") << qint64(1024) << qint64(0) << qint64(1028) << qint64(-1);
}

void TestDocumentSearch::findsOccurrencesWhollyInsideTheRange()
{
    QFETCH(qint64, at);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(qint64, found);
    TextDocument document;
    // Sixty lines of 126 'x' and CR LF; in the decoded text each line takes 127 characters, so
    // 1024 is index 8 of the ninth line, and no written text crosses a line break.
    document.setBuffer(DocumentBuffer(QByteArray(126, 'x').append("\r\n").repeated(60)));
    document.setSelection(at, 5);
    // The written text is lowercase while "ABCDE" is searched for, so case-insensitive search
    // finds it and the case-sensitive call below never does.
    document.replaceSelection(u"abcde"_s);
    qint64 start = -1;
    qint64 end = -1;
    // The returned value is the occurrence's start; on a hit start and end bracket it, end being
    // start plus the text's length.
    QCOMPARE(DocumentSearch::ProcuraTextoDocumento(document, u"ABCDE"_s, from, to, start, end,
                                                   false),
             found);
    if (found >= 0) {
        QCOMPARE(start, found);
        QCOMPARE(end, found + 5);
    }
    QCOMPARE(
            DocumentSearch::ProcuraTextoDocumento(document, u"ABCDE"_s, from, to, start, end, true),
            qint64(-1));
}

void TestDocumentSearch::findsInOneColumnOfOneRecordType_data()
{
    QTest::addColumn<QString>("version");
    for (const LayoutVersion &version : layoutVersions())
        QTest::newRow(qPrintable(version.name.toString())) << version.name.toString();
}

void TestDocumentSearch::findsInOneColumnOfOneRecordType()
{
    QFETCH(QString, version);
    Fixture f(version, standardLines());
    // CNPJ is a real column of record 50, so coluna is at least 1 rather than -1 for any column.
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);
    QCOMPARE_GE(criteria.coluna, 1);

    QVERIFY(f.find(criteria));
    // The second line's start plus 2 is position 3, where record50 writes the CNPJ.
    QCOMPARE(f.document.selectionStart(), f.document.lineStart(1) + 2);
    QCOMPARE(f.document.selectedText(), Cnpj1);
    QCOMPARE(f.search->foundField(), 1);
    // cycleChanged reported true once a hit was found.
    QVERIFY(f.ui.continuing);
    // The same text in record 51 and in the IE column of a record 50 is passed over.
    QVERIFY(f.find(criteria));
    // Hits on the second and fifth lines, 1-based, both at position 3 under key 50.
    QCOMPARE(f.ui.hits, (QList<qint32>{2, 5}));
    QCOMPARE(f.ui.hitColumns, (QList<qint16>{3, 3}));
    QCOMPARE(f.ui.hitKeys, (QStringList{u"50"_s, u"50"_s}));
    QVERIFY(f.ui.warnings.isEmpty());
}

void TestDocumentSearch::endsOfTheSearch_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("wrap answered no") << u"no"_s;
    QTest::newRow("wrap answered yes") << u"yes"_s;
    QTest::newRow("first cycle from the caret wraps silently") << u"caret"_s;
    QTest::newRow("nothing to find") << u"nothing"_s;
    QTest::newRow("record type not in the text") << u"absent"_s;
}

void TestDocumentSearch::endsOfTheSearch()
{
    QFETCH(QString, situation);
    Fixture f(u"14202"_s, standardLines());
    SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);
    if (situation == u"no" || situation == u"yes") {
        // One answer is queued, for the single wrap question after the second hit: 6 goes on from
        // the start and finds the first hit again (three hits), 7 ends the cycle with false and
        // continuing off.
        f.ui.answers = {situation == u"yes" ? 6 : 7};
        QVERIFY(f.find(criteria));
        QVERIFY(f.find(criteria));
        QCOMPARE(f.find(criteria), situation == u"yes");
        QCOMPARE(f.ui.questions, QStringList{Wrap});
        QCOMPARE(f.ui.hits.size(), situation == u"yes" ? 3 : 2);
        QCOMPARE(f.ui.continuing, situation == u"yes");
        QVERIFY(f.ui.warnings.isEmpty());
    } else if (situation == u"caret") {
        // The caret in the last record 50's CNPJ: no later hit, so the first line's comes.
        f.document.setSelection(f.document.lineStart(4) + 2, 14);
        QVERIFY(f.find(criteria));
        QCOMPARE(f.ui.hits, QList<qint32>{2});
        QVERIFY(f.ui.questions.isEmpty());
        QVERIFY(f.ui.warnings.isEmpty());
    } else if (situation == u"nothing") {
        // "99" occurs nowhere, so the cycle ends in the not-found warning with no focus change,
        // and the search is new again.
        criteria.texto = u"99"_s;
        QVERIFY(!f.find(criteria));
        QCOMPARE(f.ui.warnings, QStringList{NotFound});
        QCOMPARE(f.ui.focuses, QList<Focus>{Focus::None});
        QVERIFY(f.search->isNewSearch());
    } else {
        // No line has record type 53, so there is no range to search and the same warning comes.
        QVERIFY(!f.find(f.criteria(u"53"_s, QString(), u"53"_s)));
        QCOMPARE(f.ui.warnings, QStringList{NotFound});
    }
    // busy is off after every ending: a hit, a No, or a warning.
    QVERIFY(!f.ui.busy);
}

void TestDocumentSearch::anyColumnTakesOccurrencesInsideOneField()
{
    Fixture f(u"6698"_s, {line(u"10"_s), record50(u"00000000000050"_s, u"5"_s), line(u"90"_s)});
    // "505" would run from the CNPJ into the IE: passed over; "50" in the record key is a hit
    // in column 0, then the one at the end of the CNPJ in column 1.
    QVERIFY(!f.find(f.criteria(u"50"_s, QString(), u"505"_s)));
    QCOMPARE(f.ui.warnings, QStringList{NotFound});
    const SearchCriteria anyColumn = f.criteria(u"50"_s, QString(), u"50"_s);
    // An empty caption matches no column, so coluna is -1 (any column).
    QCOMPARE(anyColumn.coluna, -1);
    QVERIFY(f.find(anyColumn));
    QCOMPARE(f.search->foundField(), 0);
    QVERIFY(f.find(anyColumn));
    QCOMPARE(f.search->foundField(), 1);
    // Index 14 of the line: the CNPJ's last two digits.
    QCOMPARE(f.document.selectionStart(), f.document.lineStart(1) + 14);
}

void TestDocumentSearch::matchCase()
{
    Fixture f(u"14202"_s, {line(u"10"_s), record50(Cnpj1, u"ISENTO"_s), line(u"90"_s)});
    // "isento" matches the IE "ISENTO" only while case is ignored.
    QVERIFY(f.find(f.criteria(u"50"_s, u"Inscrição Estadual"_s, u"isento"_s)));
    QCOMPARE(f.document.selectedText(), u"ISENTO"_s);
    QVERIFY(!f.find(f.criteria(u"50"_s, u"Inscrição Estadual"_s, u"isento"_s, true)));
}

void TestDocumentSearch::textLongerThanTheColumnIsNotSearched()
{
    Fixture f(u"3199"_s, standardLines());
    f.document.setSelection(7, 3);
    // The UF column is 2 wide, so "SPX" is refused before any search; the warning asks for focus
    // on the text to find, and the user's selection (7, 3) stays.
    QVERIFY(!f.find(f.criteria(u"50"_s, u"UF"_s, u"SPX"_s)));
    QCOMPARE(f.ui.warnings,
             QStringList{u"Você está tentando fazer a pesquisar com um texto maior do que o "
                         "tamanho do campo selecionado.\r\nDiminua o tamanho do texto da "
                         "pesquisa."_s});
    QCOMPARE(f.ui.focuses, QList<Focus>{Focus::TextToFind});
    QCOMPARE(f.document.selectionStart(), 7);
    QCOMPARE(f.document.selectionLength(), 3);
}

void TestDocumentSearch::refusesMeaninglessReplacements_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("substituto");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    const QString same = u"Não é possível substituir um texto por ele mesmo."_s;
    const QString tr = u"Não é possível substituir a coluna TR."_s;
    // Without match case "SP" and "sp" count as the same text, so both rows are refused; the TR
    // and Subtipo rows choose columns of the record key, refused with focus on the column list.
    QTest::newRow("same text") << u"50"_s << u"UF"_s << u"SP"_s << u"SP"_s << false << same
                               << int(Focus::TextToFind);
    QTest::newRow("same but for case")
            << u"50"_s << u"UF"_s << u"SP"_s << u"sp"_s << false << same << int(Focus::TextToFind);
    QTest::newRow("column TR") << u"50"_s << u"TR"_s << u"50"_s << u"51"_s << false << tr
                               << int(Focus::ColumnList);
    QTest::newRow("column Subtipo")
            << u"60M"_s << u"Subtipo"_s << u"M"_s << u"A"_s << false
            << u"Não é possível substituir a coluna Subtipo."_s << int(Focus::ColumnList);
}

void TestDocumentSearch::refusesMeaninglessReplacements()
{
    QFETCH(QString, tipo);
    QFETCH(QString, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, substituto);
    QFETCH(bool, matchCase);
    QFETCH(QString, message);
    QFETCH(int, focus);
    Fixture f(u"14202"_s, standardLines());
    const SearchCriteria criteria = f.criteria(tipo, coluna, texto, matchCase);
    // Both replace-all and single replace check the criteria first, each warning once with the
    // same focus; nothing is searched or changed.
    f.search->SubstituirTudo(f.document, criteria, substituto);
    f.search->Substituir(f.document, criteria, substituto);
    QCOMPARE(f.ui.warnings, (QStringList{message, message}));
    QCOMPARE(f.ui.focuses, (QList<Focus>{Focus(focus), Focus(focus)}));
    QVERIFY(f.ui.hits.isEmpty());
    QVERIFY(!modDocument::gbAlterado);
    // With match case the letter case alone may change.
    if (QTest::currentDataTag() == QByteArrayView("same but for case")) {
        f.ui.warnings.clear();
        // With match case "SP" and "sp" differ, so the replacement goes ahead; with no current hit
        // it only searches and lands on the second line.
        f.search->Substituir(f.document, f.criteria(tipo, coluna, texto, true), substituto);
        QVERIFY(f.ui.warnings.isEmpty());
        QCOMPARE(f.ui.hits, QList<qint32>{2});
    }
}

void TestDocumentSearch::lengthQuestionOncePerCycle()
{
    Fixture f(u"6698"_s, standardLines());
    // "1111" and "222" differ in length, so each cycle brings the length question.
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, u"1111"_s);
    const QString question
            = u"Você está tentando substituir um texto por outro de tamanho diferente. Ao "
              "executar esta subtituição, as posições das colunas a direita dos campos serão "
              "deslocadas, o que poderá invalidar o arquivo.\r\n\r\nDeseja substituir mesmo "
              "assim?"_s;
    f.ui.answers = {7};
    // Answered No: the replacement is refused and the search goes back to a new one.
    QVERIFY(!f.search->PermiteSubstituir(criteria, u"222"_s));
    QVERIFY(f.search->isNewSearch());
    f.ui.answers = {6};
    QVERIFY(f.search->PermiteSubstituir(criteria, u"222"_s));
    // Yes is kept for the cycle: the second call asks nothing, so the questions are the No and the
    // Yes.
    QVERIFY(f.search->PermiteSubstituir(criteria, u"222"_s));
    QCOMPARE(f.ui.questions, (QStringList{question, question}));
    // criteriaChanged forgets the Yes; the question comes again and the empty queue answers No.
    f.search->criteriaChanged();
    QVERIFY(!f.search->PermiteSubstituir(criteria, u"222"_s));
    QCOMPARE(f.ui.questions.size(), 3);
    // A shorter replacement moves the rest of the line one position left.
    f.ui.answers = {6};
    QVERIFY(f.find(criteria));
    f.search->Substituir(f.document, criteria, u"222"_s);
    // 126 - 1 = 125 characters; the UF written at index 38 now starts at 37.
    QCOMPARE(f.lineText(1).size(), 125);
    QCOMPARE(f.lineText(1).mid(37, 2), u"SP"_s);
}

void TestDocumentSearch::replacesOneHitAndSearchesOn()
{
    Fixture f(u"14202"_s, standardLines());
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);
    QVERIFY(f.find(criteria));
    // Replaces the current hit, sets gbAlterado and searches on to the next hit.
    f.search->Substituir(f.document, criteria, Cnpj2);
    QCOMPARE(f.lineText(1), record50(Cnpj2));
    QVERIFY(modDocument::gbAlterado);
    // Searched on: the next hit is selected.
    QCOMPARE(f.ui.hits, (QList<qint32>{2, 5}));
    QCOMPARE(f.document.selectionStart(), f.document.lineStart(4) + 2);
    // The second replacement searches on, meets the end and asks the wrap question, which the
    // empty queue answers No; the IE of the fourth line and the record 51 keep CNPJ1.
    f.search->Substituir(f.document, criteria, Cnpj2);
    QCOMPARE(f.lineText(4), record50(Cnpj2));
    QCOMPARE(f.lineText(3), record50(Cnpj2, Cnpj1));
    QCOMPARE(f.lineText(2), line(u"51"_s, {{3, Cnpj1}}));
    QCOMPARE(f.ui.questions, QStringList{Wrap});
}

void TestDocumentSearch::replaceWithoutHitOnlySearches()
{
    Fixture f(u"14202"_s, standardLines());
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);
    QVERIFY(f.find(criteria));
    // The user clicked elsewhere: no current hit, so the button searches.
    f.document.setSelection(f.document.lineStart(2), 0);
    f.search->Substituir(f.document, criteria, Cnpj2);
    // Nothing was replaced; the search from the caret found the fifth line's hit.
    QVERIFY(!modDocument::gbAlterado);
    QCOMPARE(f.ui.hits, (QList<qint32>{2, 5}));
}

void TestDocumentSearch::replaceAllPassesOverTheRecordKey()
{
    Fixture f(u"3199"_s, standardLines());
    // No column: the "50" of the record keys is passed over, the one in the CNPJ replaced.
    f.document.setSelection(f.document.lineStart(1) + 2, 14);
    f.document.replaceSelection(u"00000000000050"_s);
    // One Yes for the first wrap question; the second gets No from the empty queue. "50" and "70"
    // have the same length, so no length question comes.
    f.ui.answers = {6};
    f.search->SubstituirTudo(f.document, f.criteria(u"50"_s, QString(), u"50"_s), u"70"_s);
    QCOMPARE(f.lineText(1), record50(u"00000000000070"_s));
    // The fourth line's key, also "50", is kept.
    QCOMPARE(f.lineText(3).left(2), u"50"_s);
    // Yes goes on from the first line, where only record keys are left, and so asks again.
    QCOMPARE(f.ui.questions, (QStringList{Wrap, Wrap}));
    QVERIFY(f.ui.warnings.isEmpty());

    // CNPJ column only: after the Yes, the cycle from the start finds nothing left and ends in the
    // not-found warning, and the fourth line's IE keeps CNPJ1.
    Fixture g(u"14202"_s, standardLines());
    g.ui.answers = {6};
    g.search->SubstituirTudo(g.document, g.criteria(u"50"_s, u"CNPJ"_s, Cnpj1), Cnpj2);
    QCOMPARE(g.lineText(1), record50(Cnpj2));
    QCOMPARE(g.lineText(4), record50(Cnpj2));
    QCOMPARE(g.lineText(3), record50(Cnpj2, Cnpj1));
    QCOMPARE(g.ui.questions, QStringList{Wrap});
    QCOMPARE(g.ui.warnings, QStringList{NotFound});
    QVERIFY(modDocument::gbAlterado);
}

void TestDocumentSearch::replaceAllKeepsTheRangeOnTheRecordTypesLines()
{
    // Longer replacements push the last line's end past where the range ended at the start.
    const QString fifty = line(u"50"_s, {{126, u"Z"_s}});
    Fixture f(u"14202"_s, {line(u"10"_s), fifty, line(u"51"_s), fifty, fifty, line(u"90"_s)});
    // 6 answers the length question ("Z" by "ZZ") and 7 the wrap question; two questions in all,
    // so the length question is asked once for the whole run.
    f.ui.answers = {6, 7};
    f.search->SubstituirTudo(f.document, f.criteria(u"50"_s, QString(), u"Z"_s), u"ZZ"_s);
    // All three record 50 lines end in the doubled Z, the last one included, though by then its Z
    // had moved two characters past where the range first ended.
    for (const int index : {1, 3, 4})
        QCOMPARE(f.lineText(index).right(3), u" ZZ"_s);
    QCOMPARE(f.ui.questions.size(), 2);
}

void TestDocumentSearch::refusedValueChangesNothing_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");
    // 6698 and 3199 give a fixed letters-only message; 14202 and 7603 take the message their own
    // record 50 layout holds for field 5.
    QTest::newRow("6698") << u"6698"_s << u"Para substituir esta coluna, informe somente letras"_s;
    QTest::newRow("3199") << u"3199"_s << u"Para substituir esta coluna, informe somente letras"_s;
    const clsTR tr50 = modConv142_02::MontaTR_50();
    QTest::newRow("14202") << u"14202"_s << tr50.Retorna_Campo(5).MensagemInvalido;
    QTest::newRow("7603") << u"7603"_s
                          << modConv76_03::MontaTR_50().Retorna_Campo(5).MensagemInvalido;
}

void TestDocumentSearch::refusedValueChangesNothing()
{
    QFETCH(QString, version);
    QFETCH(QString, message);
    Fixture f(version, standardLines());
    const SearchCriteria criteria = f.criteria(u"50"_s, u"UF"_s, u"SP"_s);
    QVERIFY(f.find(criteria));
    // "12" is refused in both calls, each warning once with focus on the replacement text.
    f.search->Substituir(f.document, criteria, u"12"_s);
    f.search->SubstituirTudo(f.document, criteria, u"12"_s);
    QCOMPARE(f.ui.warnings, (QStringList{message, message}));
    QCOMPARE(f.ui.focuses, (QList<Focus>{Focus::ReplacementText, Focus::ReplacementText}));
    // The buffer gives line breaks as "\n", so the original lines joined that way show the text
    // untouched; no undo step and gbAlterado false confirm it.
    QCOMPARE(f.document.buffer().text(0, f.document.buffer().characterCount()),
             standardLines().join(u'\n') + u'\n');
    QCOMPARE(f.document.selectedText(), u"SP"_s);
    QVERIFY(!f.document.canUndo());
    QVERIFY(!modDocument::gbAlterado);
}

void TestDocumentSearch::dictionaryTrimsTheReplacement_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("written");
    // 14202 and 7603 trim " RJ" to "RJ" and report the trimmed text back; 6698 writes the three
    // characters as typed and reports nothing.
    QTest::newRow("14202 trims") << u"14202"_s << u"RJ"_s;
    QTest::newRow("7603 trims") << u"7603"_s << u"RJ"_s;
    QTest::newRow("6698 as typed") << u"6698"_s << u" RJ"_s;
}

void TestDocumentSearch::dictionaryTrimsTheReplacement()
{
    QFETCH(QString, version);
    QFETCH(QString, written);
    Fixture f(version, standardLines());
    const SearchCriteria criteria = f.criteria(u"50"_s, u"UF"_s, u"SP"_s);
    // 6 answers the length question, since " RJ" is longer than "SP".
    f.ui.answers = {6};
    QVERIFY(f.find(criteria));
    f.search->Substituir(f.document, criteria, u" RJ"_s);
    // Index 38 is position 39, where UF starts.
    QCOMPARE(f.lineText(1).mid(38, written.size()), written);
    QCOMPARE(f.ui.replacementText, written == u"RJ" ? written : QString());
}

void TestDocumentSearch::undoRestoresAReplacement()
{
    Fixture f(u"14202"_s, standardLines());
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);
    QVERIFY(f.find(criteria));
    f.search->Substituir(f.document, criteria, Cnpj2);
    QCOMPARE(f.lineText(1), record50(Cnpj2));
    // One undo brings CNPJ1 back and selects it again.
    f.document.undo();
    QCOMPARE(f.lineText(1), record50(Cnpj1));
    QCOMPARE(f.document.selectedText(), Cnpj1);
}

void TestDocumentSearch::findsWhatAPlainSearchOfTheTextFinds()
{
    // A fixed seed makes each run draw the same 400 documents and searches.
    QRandomGenerator random(12);
    const QStringList types{u"10"_s, u"50"_s, u"54"_s, u"60M"_s, u"60A"_s, u"61R"_s, u"90"_s};
    for (int trial = 0; trial < 400; ++trial) {
        TextDocument document;
        document.setBuffer(DocumentBuffer(randomFile(random, types)));
        const QString text = wholeText(document);
        const QString texto = randomText(random, text);
        const bool matchCase = random.bounded(2);
        const qint64 from = random.bounded(text.size() + 1);
        // to is -1 (document end) one time in three, else from from up to one past the text's end.
        const qint64 to = random.bounded(3) == 0 ? -1 : random.bounded(from, text.size() + 2);
        // Reference: the first QString occurrence from from, refused if it ends past to;
        // ProcuraTextoDocumento must give the same, case folding of accented and other letters
        // included.
        qsizetype expected
                = text.indexOf(texto, from, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        if (expected >= 0 && expected + texto.size() > (to < 0 ? text.size() : to))
            expected = -1;
        qint64 start = -1;
        qint64 end = -1;
        QCOMPARE(DocumentSearch::ProcuraTextoDocumento(document, texto, from, to, start, end,
                                                       matchCase),
                 expected);
        if (expected >= 0)
            QCOMPARE(end, expected + texto.size());
    }
}

void TestDocumentSearch::searchCycleMatchesThePlainRule_data()
{
    // Same rows: one per layout version.
    findsInOneColumnOfOneRecordType_data();
}

void TestDocumentSearch::searchCycleMatchesThePlainRule()
{
    QFETCH(QString, version);
    // Seeding with the version's hash gives each version its own sequence of trials.
    QRandomGenerator random(qHash(version));
    // A fixture over no lines is built only to read the layout's record types.
    const QStringList types = Fixture(version, QStringList()).layout->recordTypes();
    for (int trial = 0; trial < 200; ++trial) {
        Fixture f(version, randomFile(random, types));
        const SearchCriteria criteria = randomCriteria(random, f, types);
        QList<qint64> hits;
        // reinicio is true only on the first call; the cycle ends when a find returns false (the
        // wrap question gets No from the empty queue), or after 500 hits so a cycle that never
        // ends cannot hang the test.
        for (bool reinicio = true; hits.size() < 500 && f.find(criteria, reinicio);
             reinicio = false)
            hits << f.document.selectionStart();
        // The selections in order must equal the plain rule's hits.
        QCOMPARE(hits, plainCycle(f, criteria));
    }
}

void TestDocumentSearch::stoppedSearchChangesNothing()
{
    // 5000 records of CNPJ2 between two of CNPJ1, so the search for the second hit runs long
    // enough to be stopped.
    QStringList lines{line(u"10"_s), record50(Cnpj1)};
    for (int count = 0; count < 5000; ++count)
        lines << record50(Cnpj2);
    lines << record50(Cnpj1) << line(u"90"_s);
    Fixture f(u"14202"_s, lines);
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);
    QVERIFY(f.find(criteria));
    const qint64 hit = f.document.selectionStart();

    // The user stops the search for the next hit, some lines before it.
    f.ui.questionsBeforeStop = f.ui.questionsToGoOn + 2;
    // keepGoing allows two more calls and refuses the third, so the find returns false; the
    // earlier hit stays selected with its field and cycle, and nothing is asked or warned.
    QVERIFY(!f.find(criteria));
    QCOMPARE(f.document.selectionStart(), hit);
    QCOMPARE(f.search->foundField(), 1);
    QVERIFY(f.search->continuing());
    QVERIFY(f.ui.warnings.isEmpty());
    QVERIFY(f.ui.questions.isEmpty());
    QVERIFY(!f.ui.busy);

    f.ui.questionsBeforeStop = std::numeric_limits<int>::max();
    QVERIFY(f.find(criteria));
    QCOMPARE(f.ui.hits, (QList<qint32>{2, 5003}));
}

void TestDocumentSearch::replaceAllMatchesThePlainRule_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<quint32>("seed");
    for (const LayoutVersion &version : layoutVersions()) {
        const QString name = version.name.toString();
        // Each version's seed is its name's hash plus one, so these trials differ from the search
        // test's.
        QTest::newRow(qPrintable(name)) << name << quint32(qHash(name) + 1);
    }
    // A seed whose trials replace "400" by "000" in "4400": the replacement makes a new
    // occurrence, which a second cycle would replace too.
    QTest::newRow("14202, a replacement makes a new hit") << u"14202"_s << quint32(64);
}

void TestDocumentSearch::replaceAllMatchesThePlainRule()
{
    QFETCH(QString, version);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QStringList types = Fixture(version, QStringList()).layout->recordTypes();
    // The replacements cover a letter pair, shorter and longer runs of zeros, an accented letter,
    // the empty text, and a line break that changes the line count.
    const QStringList replacements{u"RJ"_s, u"0"_s, u"000"_s, u"X\u00C7Y"_s, QString(), u"0\n0"_s};
    for (int trial = 0; trial < 150; ++trial) {
        const QByteArray bytes = randomFile(random, types);
        Fixture f(version, bytes);
        const SearchCriteria criteria = randomCriteria(random, f, types);
        const QString valor = replacements.at(random.bounded(replacements.size()));
        // Yes to the length question, when it comes; No to the wrap question.
        if (criteria.texto.size() != valor.size())
            f.ui.answers = {6};
        // Computed before SubstituirTudo, from the unchanged document.
        const QString expected = plainReplaceAll(f, criteria, valor);
        f.search->SubstituirTudo(f.document, criteria, valor);
        // A refused replacement (same text, a column the rules refuse, at times silently)
        // changes nothing; a run ends in the wrap question or in "Texto não encontrado.".
        if (!f.ui.questions.contains(Wrap) && !f.ui.warnings.contains(NotFound)) {
            QVERIFY(!f.document.canUndo());
            continue;
        }
        // When the search reported a replacement text (the dictionary trimmed it), the reference
        // is recomputed over a fresh fixture of the same bytes with that text.
        QCOMPARE(wholeText(f.document), f.ui.replacementText.isEmpty()
                                                ? expected
                                                : plainReplaceAll(Fixture(version, bytes), criteria,
                                                                  f.ui.replacementText));
        // One undo step per replacement, and the text comes back byte for byte.
        while (f.document.canUndo())
            f.document.undo();
        // Bytes, not text, are compared: the mixed CR LF and LF breaks and a missing final break
        // must all come back.
        QCOMPARE(f.document.buffer().toBytes(), bytes);
    }
}

void TestDocumentSearch::stoppedReplaceAllChangesNothing()
{
    QStringList lines{line(u"10"_s)};
    for (int count = 0; count < 5000; ++count)
        lines << record50(Cnpj1);
    lines << line(u"90"_s);
    Fixture f(u"14202"_s, lines);
    // keepGoing allows two calls and refuses the third.
    f.ui.questionsBeforeStop = 2;
    f.search->SubstituirTudo(f.document, f.criteria(u"50"_s, u"UF"_s, u"SP"_s), u"RJ"_s);
    // Replace-all stopped that way leaves no undo step and gbAlterado false, reports no hit,
    // question or warning, and turns busy off.
    QVERIFY(!f.document.canUndo());
    QVERIFY(!modDocument::gbAlterado);
    QVERIFY(f.ui.hits.isEmpty());
    QVERIFY(f.ui.questions.isEmpty());
    QVERIFY(f.ui.warnings.isEmpty());
    QVERIFY(!f.ui.busy);
}

void TestDocumentSearch::replaceAllInTheKeyLeavesTheRestOfTheLine()
{
    // The subtype replaced first makes the line a record 60A: its later "M" is passed over.
    const QString sixtyM = line(u"60M"_s, {{51, u"M"_s}});
    Fixture f(u"14202"_s, {line(u"10"_s), sixtyM, sixtyM, line(u"90"_s)});
    // "M" is searched in any column of record 60M and replaced by "A"; the first replacement is
    // the key's own subtype.
    f.search->SubstituirTudo(f.document, f.criteria(u"60M"_s, QString(), u"M"_s), u"A"_s);
    for (const int index : {1, 2}) {
        QCOMPARE(f.lineText(index).left(3), u"60A"_s);
        QCOMPARE(f.lineText(index).at(50), u'M');
    }
    // One wrap question, answered No, ends the run.
    QCOMPARE(f.ui.questions, QStringList{Wrap});
}

void TestDocumentSearch::searchesTheOpenTextWhenTheFileChanges_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("file cut to half") << false;
    QTest::newRow("file renamed away") << true;
}

void TestDocumentSearch::searchesTheOpenTextWhenTheFileChanges()
{
    QFETCH(bool, renamed);
    // Header, 300 records of CNPJ1, trailer: 302 lines.
    QStringList lines{line(u"10"_s)};
    for (int count = 0; count < 300; ++count)
        lines << record50(Cnpj1);
    lines << line(u"90"_s);
    Fixture f(u"14202"_s, lines);
    // Another program changes the file after it was opened.
    const QString path = modGeneral::gsArquivo;
    // Either way the file on disk no longer holds the text that was opened.
    if (renamed)
        QVERIFY(QFile::rename(path, f.folder.filePath(u"elsewhere.txt"_s)));
    else
        QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
    const SearchCriteria criteria = f.criteria(u"50"_s, u"CNPJ"_s, Cnpj1);

    // From the caret on line 251, past the cut, the next hit is on that line.
    f.document.setSelection(f.document.lineStart(250), 0);
    QVERIFY(f.find(criteria));
    // The caret sits at the start of the 251st line, before its CNPJ, so the hit is on that same
    // line, 1-based 251.
    QCOMPARE(f.ui.hits, QList<qint32>{251});

    // Every one of the 300 records gets CNPJ2, matching the open text with all CNPJ1 replaced, so
    // the result comes from the open text and not from the cut or missing file.
    f.search->SubstituirTudo(f.document, criteria, Cnpj2);
    lines.replaceInStrings(Cnpj1, Cnpj2);
    QCOMPARE(wholeText(f.document), lines.join(u'\n') + u'\n');
    QCOMPARE(f.ui.questions, QStringList{Wrap});
    QVERIFY(f.ui.warnings.isEmpty());
}

// Runs the tests with a core application only, no GUI.
QTEST_GUILESS_MAIN(TestDocumentSearch)
#include "tst_documentsearch.moc"
