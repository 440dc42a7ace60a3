#include "core/search/DocumentSearch.h"

#include "core/document/DocumentState.h"
#include "core/document/DocumentView.h"
#include "core/document/RecordKey.h"
#include "core/document/Windows1252.h"
#include "core/document/modTRs.h"
#include "core/search/SearchLayout.h"
#include "core/search/TextPattern.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

using Focus = SearchInteraction::Focus;

constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
/// How many lines a search walks between two questions whether to go on.
constexpr qint32 LinesBetweenQuestions = 1024;
/// How many replacements a replace-all makes between two passes of the window's events.
constexpr qsizetype ReplacementsBetweenPasses = 1 << 12;

const QString TextLongerThanFieldMessage
        = u"Você está tentando fazer a pesquisar com um texto maior do que o "_s
          + u"tamanho do campo selecionado."_s + u"\r\n"_s + u"Diminua o tamanho "_s
          + u"do texto da pesquisa."_s;
const QString NotFoundMessage = u"Texto não encontrado."_s;
const QString EndOfSearchQuestion
        = u"Fim da pesquisa. Deseja continuar a pesquisa no início do texto?"_s;
const QString SameTextMessage = u"Não é possível substituir um texto por ele mesmo."_s;
const QString KeyColumnMessage = u"Não é possível substituir a coluna TR."_s;
const QString SubtypeColumnMessage = u"Não é possível substituir a coluna Subtipo."_s;
const QString DifferentLengthQuestion
        = u"Você está tentando substituir um texto por outro de tamanho diferente. "_s
          + u"Ao executar esta subtituição, as posições das colunas a direita dos campos "_s
          + u"serão deslocadas, o que poderá invalidar o arquivo."_s + u"\r\n\r\n"_s
          + u"Deseja substituir mesmo assim?"_s;

qint64 documentEnd(const DocumentView &document)
{
    const qint32 last = document.lineCount() - 1;
    return document.lineStart(last) + document.lineLength(last);
}

/// The end of a range that ends at \a fim, -1 meaning the end of the text.
qint64 rangeEnd(const DocumentView &document, qint64 fim)
{
    return fim < 0 ? documentEnd(document) : std::min(fim, documentEnd(document));
}

QString columnCaption(const QList<SearchColumnEntry> &entries, qint32 coluna)
{
    return coluna >= 0 && coluna + 1 < entries.size() ? entries.at(coluna + 1).texto : QString();
}

/// An occurrence of the text to find: its first line, where that line starts, its offset in
/// it and the position right after its end.
struct Occurrence
{
    qint32 line;
    qint64 lineStart;
    qsizetype offset;
    qint64 end;

    qint64 start() const { return lineStart + offset; }
};

/// What a line offers a walk: no hit at all, stop walking, or else the last offset at which a
/// hit can start.
constexpr qsizetype SkipLine = -1;
constexpr qsizetype StopWalk = -2;

/// Walks the occurrences of a text in a range of positions as the document's own search meets
/// them: each search goes on from the end of the occurrence before, so of two overlapping
/// occurrences only the first is met. Reads the lines' bytes in place.
class OccurrenceWalk
{
public:
    OccurrenceWalk(const DocumentView &document, const TextPattern &pattern, qint64 from,
                   qint64 end)
        : m_document(document)
        , m_pattern(pattern)
        , m_end(end)
        , m_line(document.lineFromPosition(from))
        , m_offset(std::max<qint64>(from - document.lineStart(m_line), 0))
    { }

    /// The next occurrence that ends by the end of the range. \a lineOffer(line, bytes) is
    /// asked as the walk enters a line; for a text without line breaks it can spare the walk
    /// the line (SkipLine) or its end. StopWalk ends the walk.
    template<typename LineOffer>
    std::optional<Occurrence> next(LineOffer &&lineOffer)
    {
        while (!m_done && m_line < m_document.lineCount()) {
            const qint64 lineStart = m_document.lineStart(m_line);
            if (lineStart + m_offset + m_pattern.length() > m_end)
                break;
            if (!m_lineEntered && !enterLine(lineOffer(m_line, m_document.lineBytes(m_line))))
                break;
            const qsizetype offset
                    = m_pattern.nextInLine(m_document, m_line, m_offset, m_lastStart);
            if (offset < 0) {
                moveTo(m_line + 1, 0);
                continue;
            }
            const qint32 lastLine = m_pattern.lastLine(m_line);
            const Occurrence occurrence{m_line, lineStart, offset,
                                        m_document.lineStart(lastLine)
                                                + m_pattern.endOffset(offset)};
            if (occurrence.end > m_end)
                break;
            moveTo(lastLine, m_pattern.endOffset(offset));
            return occurrence;
        }
        m_done = true;
        return std::nullopt;
    }

private:
    bool enterLine(qsizetype offer)
    {
        if (offer == StopWalk)
            return false;
        // A text over several lines can only be told apart from the lines after this one.
        m_lastStart = m_pattern.spansLines() ? std::numeric_limits<qsizetype>::max() : offer;
        m_lineEntered = true;
        return true;
    }

    void moveTo(qint32 line, qsizetype offset)
    {
        m_lineEntered = m_lineEntered && line == m_line;
        m_line = line;
        m_offset = offset;
    }

    const DocumentView &m_document;
    const TextPattern &m_pattern;
    const qint64 m_end;
    qint32 m_line;
    qsizetype m_offset;
    qsizetype m_lastStart = 0;
    bool m_lineEntered = false;
    bool m_done = false;
};

/// The columns of the record type that can hold a hit, looked up once per search: the one
/// chosen, or all of them in the order of the column list.
class HitColumns
{
public:
    HitColumns(const SearchLayout &layout, const SearchCriteria &criteria)
    {
        const QList<SearchColumnEntry> entries = layout.columnEntries(criteria.tipo);
        for (qint32 coluna = 0; coluna + 1 < entries.size(); ++coluna)
            if (criteria.coluna < 0 || coluna == criteria.coluna)
                m_columns.push_back(
                        {entries.at(coluna).dado, layout.columnWidth(criteria.tipo, coluna)});
    }

    /// The start of the first column that wholly holds the characters of a line from offset
    /// \a from up to \a to; -1 for none.
    qint64 holding(qint64 from, qint64 to) const
    {
        for (const Column &column : m_columns)
            if (from >= column.start && to <= column.start + column.width)
                return column.start;
        return -1;
    }

    /// The last offset of a line where a text of \a length characters can start in a column;
    /// SkipLine when there is none.
    qsizetype lastStart(qsizetype length) const
    {
        qsizetype last = SkipLine;
        for (const Column &column : m_columns)
            last = std::max<qsizetype>(last, column.start + column.width - length);
        return last;
    }

private:
    struct Column
    {
        qint64 start;
        qint64 width;
    };

    std::vector<Column> m_columns;
};

/// Tells the lines of one record key, reading the key from a line's bytes.
class RecordTypeTest
{
public:
    explicit RecordTypeTest(const QString &tipo)
        : m_recordKey(tipo)
        , m_key(RecordKeyBytes::fromText(tipo))
    { }

    /// Whether line \a line, whose bytes are \a bytes, has the record key.
    bool holds(const DocumentView &document, qint32 line, QByteArrayView bytes) const
    {
        if (bytes.size() >= RecordKeyLength)
            return m_key && RecordKeyBytes::of(bytes) == *m_key;
        // The first three characters of a shorter line run on into the next line.
        return modConvenios::RetornaTipoTR(modGeneral::RetornaTexto(document, line + 1))
               == m_recordKey;
    }

private:
    QString m_recordKey;
    std::optional<RecordKeyBytes> m_key;
};

/// The hits of a replace-all through one range, each replaced as the search meets it, the
/// search going on after the replacement: where each falls in the text as the replacements
/// before it leave it, how far they move the rest of its line, and what its line's record key
/// becomes when one of them falls in the key's characters.
class ReplacedHits
{
public:
    struct Hit
    {
        qint64 start = -1;
        qint32 line = -1;
        qint64 fieldStart = -1;
        qint32 field = -1;
    };

    ReplacedHits(const QString &valor, qsizetype textLength)
        : m_replacement(valor)
        , m_replacementBytes(Windows1252::encode(valor))
        , m_textLength(textLength)
    { }

    /// How far the replacements before have moved the rest of line \a line.
    qint64 shiftIn(qint32 line) const { return line == m_line ? m_growthInLine : 0; }
    /// Where the line of \a occurrence starts now.
    qint64 lineStartNow(const Occurrence &occurrence) const
    {
        return occurrence.lineStart + m_growth - shiftIn(occurrence.line);
    }
    /// The first bytes of line \a line as the replacements left them; \a bytes are its own.
    QByteArrayView keyBytes(qint32 line, QByteArrayView bytes) const
    {
        return line == m_line && m_keyChanged ? QByteArrayView(m_key) : bytes;
    }

    /// Takes the hit of \a occurrence, in the field that starts at \a fieldStart of its line
    /// (column \a field), whose own bytes are \a bytes; it is replaced unless in the record key.
    void take(const Occurrence &occurrence, qint64 fieldStart, qint32 field, QByteArrayView bytes)
    {
        if (occurrence.line != m_line) {
            m_line = occurrence.line;
            m_growthInLine = 0;
            m_keyChanged = false;
        }
        const qint64 offset = occurrence.offset + m_growthInLine;
        m_last = Hit{lineStartNow(occurrence) + offset, occurrence.line, fieldStart, field};
        if (field <= 0)
            return;
        if (m_runs.empty() || qsizetype(m_runs.back().size()) == ReplacementsBetweenPasses) {
            m_runs.emplace_back();
            m_runs.back().reserve(ReplacementsBetweenPasses);
        }
        m_runs.back().push_back({m_last.start, m_textLength, m_replacement});
        if (offset < RecordKeyWithSubtypeLength) {
            QByteArray key = keyBytes(m_line, bytes).first(offset).toByteArray();
            key += m_replacementBytes;
            key += bytes.sliced(occurrence.offset + m_textLength);
            m_key = key.left(RecordKeyWithSubtypeLength);
            m_keyChanged = true;
        }
        m_growthInLine += m_replacement.size() - m_textLength;
        m_growth += m_replacement.size() - m_textLength;
    }

    bool isEmpty() const { return m_last.line < 0; }
    const Hit &last() const { return m_last; }
    /// The replacements of every hit before the last one, in runs of at most
    /// ReplacementsBetweenPasses.
    std::vector<std::span<const TextReplacement>> runsBeforeLast() const
    {
        std::vector<std::span<const TextReplacement>> runs(m_runs.begin(), m_runs.end());
        if (m_last.field > 0)
            runs.back() = runs.back().first(runs.back().size() - 1);
        return runs;
    }

private:
    QString m_replacement;
    QByteArray m_replacementBytes;
    qsizetype m_textLength;
    // Runs filled one after the other, each with its room made at once: growing one never
    // moves the replacements before it, which at millions of hits would keep the window waiting.
    std::vector<std::vector<TextReplacement>> m_runs;
    Hit m_last;
    qint32 m_line = -1;
    qint64 m_growthInLine = 0;
    qint64 m_growth = 0;
    QByteArray m_key;
    bool m_keyChanged = false;
};

} // namespace

DocumentSearch::DocumentSearch(const SearchLayout &layout, SearchInteraction &interaction)
    : m_layout(layout)
    , m_interaction(interaction)
{ }

qint64 DocumentSearch::ProcuraTextoDocumento(const DocumentView &document, const QString &texto,
                                             qint64 start, qint64 fim, qint64 &foundStart,
                                             qint64 &foundEnd, bool caseSensitive)
{
    const TextPattern pattern(texto, caseSensitive);
    OccurrenceWalk walk(document, pattern, std::max<qint64>(start, 0), rangeEnd(document, fim));
    const std::optional<Occurrence> occurrence
            = walk.next([](qint32, QByteArrayView bytes) { return bytes.size(); });
    if (!occurrence)
        return -1;
    foundStart = occurrence->start();
    foundEnd = occurrence->end;
    return foundStart;
}

bool DocumentSearch::LocalizarNoDocumento(DocumentView &document, const SearchCriteria &criteria,
                                          bool reinicio)
{
    m_stopped = false;
    Outcome outcome = searchOnce(document, criteria, reinicio);
    // A restart begins at the record type's first line and cannot ask for another restart
    // before it has had a hit of its own.
    while (outcome == Outcome::Restart)
        outcome = searchOnce(document, criteria, true);
    return outcome == Outcome::Found;
}

bool DocumentSearch::keepGoing()
{
    m_stopped = m_stopped || !m_interaction.keepGoing();
    return !m_stopped;
}

DocumentSearch::Outcome DocumentSearch::searchOnce(DocumentView &document,
                                                   const SearchCriteria &criteria, bool reinicio,
                                                   const QString *substituto)
{
    const qint32 campoAntes = mlCampoAchado;
    mlCampoAchado = -1;
    if (criteria.coluna >= 0
        && criteria.texto.size() > m_layout.columnWidth(criteria.tipo, criteria.coluna)) {
        m_interaction.warn(TextLongerThanFieldMessage, Focus::TextToFind);
        return Outcome::NotFound;
    }
    m_interaction.setBusy(true);
    // Stopped by the user: everything stays as it was before the search.
    const auto stopped = [&] {
        mlCampoAchado = campoAntes;
        m_interaction.setBusy(false);
        return Outcome::Stopped;
    };
    if (!m_continuing) {
        mbAchou = false;
        qint32 ultima = -2;
        modTRs::LocalizaLinhasTipo(document, criteria.tipo, m_firstLine, ultima,
                                   [this] { return keepGoing(); });
        if (m_stopped)
            return stopped();
        // The start of the line after the last one; -1 (the end of the text) when there is none.
        mlFim = m_firstLine < 0 ? -1 : document.lineStart(ultima + 1);
    }
    const qint64 afterSelection = document.selectionStart() + document.selectionLength();
    const bool fromCaret
            = !reinicio
              && modConvenios::RetornaTipoTR(modGeneral::RetornaTexto(
                         document, document.lineFromPosition(document.selectionStart()) + 1))
                         == criteria.tipo;
    if (m_continuing) {
        mlInicio = afterSelection;
    } else if (m_firstLine < 0) {
        // No line of the record type in the text: nothing can be a hit.
        m_interaction.warn(NotFoundMessage, Focus::None);
        startNewCycle();
        m_interaction.setBusy(false);
        return Outcome::NotFound;
    } else {
        mlInicio = fromCaret ? afterSelection : document.lineStart(m_firstLine);
    }

    const TextPattern pattern(criteria.texto, criteria.caseSensitive);
    const HitColumns columns(m_layout, criteria);
    const RecordTypeTest recordType(criteria.tipo);
    std::optional<ReplacedHits> replaced;
    if (substituto)
        replaced.emplace(*substituto, criteria.texto.size());
    // Replacements of another length move the columns of the rest of their line.
    const qsizetype lastStart = replaced && substituto->size() != criteria.texto.size()
                                        ? std::numeric_limits<qsizetype>::max()
                                        : columns.lastStart(pattern.length());
    qint32 linesEntered = 0;
    const auto lineOffer = [&](qint32 line, QByteArrayView bytes) {
        if (++linesEntered % LinesBetweenQuestions == 0 && !keepGoing())
            return StopWalk;
        return recordType.holds(document, line, bytes) ? lastStart : SkipLine;
    };
    OccurrenceWalk walk(document, pattern, mlInicio, rangeEnd(document, mlFim));
    while (const std::optional<Occurrence> occurrence = walk.next(lineOffer)) {
        const QByteArrayView bytes = document.lineBytes(occurrence->line);
        const qint64 shift = replaced ? replaced->shiftIn(occurrence->line) : 0;
        const bool ofRecordType
                = recordType.holds(document, occurrence->line,
                                   replaced ? replaced->keyBytes(occurrence->line, bytes) : bytes);
        const qint64 fieldStart
                = ofRecordType ? columns.holding(occurrence->offset + shift,
                                                 occurrence->end - occurrence->lineStart + shift)
                               : -1;
        if (fieldStart < 0)
            continue;
        const qint64 lineStart
                = replaced ? replaced->lineStartNow(*occurrence) : occurrence->lineStart;
        const qint32 field = m_layout.columnIndex(criteria.tipo, qint32(lineStart + fieldStart),
                                                  qint32(lineStart));
        if (!replaced) {
            takeHit(document, criteria, occurrence->start(), occurrence->line, fieldStart, field);
            return Outcome::Found;
        }
        replaced->take(*occurrence, fieldStart, field, bytes);
    }
    if (m_stopped)
        return stopped();

    if (replaced && !replaced->isEmpty()) {
        // The hits are made in one go; the window is shown the last one, as after a hit.
        qint64 madeBefore = 0;
        // The window shows the caret where the runs leave it, not at each run's end.
        document.holdSelectionChanges();
        for (const std::span<const TextReplacement> run : replaced->runsBeforeLast()) {
            // Once begun, the replacements are all made: a stop ends the next search instead.
            m_interaction.keepGoing();
            document.replaceEach(run);
            madeBefore += qint64(run.size());
        }
        document.releaseSelectionChanges();
        if (madeBefore > 0) {
            modDocument::gbAlterado = true;
            if (mlFim >= 0)
                mlFim += madeBefore * (substituto->size() - criteria.texto.size());
        }
        const ReplacedHits::Hit &last = replaced->last();
        takeHit(document, criteria, last.start, last.line, last.fieldStart, last.field);
        if (last.field > 0)
            replaceHit(document, *substituto);
    }

    if (mbAchou) {
        const bool again = m_interaction.ask(EndOfSearchQuestion) == AnswerYes;
        startNewCycle();
        m_interaction.setBusy(again);
        return again ? Outcome::Restart : Outcome::NotFound;
    }
    startNewCycle();
    // A first cycle from the caret goes back to the record type's first line without asking.
    if (fromCaret)
        return Outcome::Restart;
    m_interaction.warn(NotFoundMessage, Focus::None);
    m_interaction.setBusy(false);
    return Outcome::NotFound;
}

void DocumentSearch::takeHit(DocumentView &document, const SearchCriteria &criteria, qint64 start,
                             qint32 line, qint64 fieldStart, qint32 field)
{
    m_continuing = true;
    m_interaction.cycleChanged(true);
    mbAchou = true;
    mlCampoAchado = field;
    // The navigator works on the line of the selection, so the hit is selected first. The window
    // and a reader learn of the hit selected once, not of each step.
    document.holdSelectionChanges();
    document.setSelection(start, criteria.texto.size());
    m_interaction.showHit(line + 1, qint16(fieldStart + 1), criteria.tipo);
    document.setSelection(start, criteria.texto.size());
    document.releaseSelectionChanges();
    m_interaction.setBusy(false);
}

void DocumentSearch::startNewCycle()
{
    m_continuing = false;
    mbNovaPesquisa = true;
    m_interaction.cycleChanged(false);
}

void DocumentSearch::criteriaChanged()
{
    startNewCycle();
}

bool DocumentSearch::PermiteSubstituir(const SearchCriteria &criteria, const QString &substituto)
{
    const bool same = criteria.caseSensitive ? criteria.texto == substituto
                                             : criteria.texto.toUpper() == substituto.toUpper();
    if (same) {
        m_interaction.warn(SameTextMessage, Focus::TextToFind);
        return false;
    }
    const QString caption
            = columnCaption(m_layout.columnEntries(criteria.tipo), criteria.coluna).toUpper();
    if (caption == u"TR") {
        m_interaction.warn(KeyColumnMessage, Focus::ColumnList);
        return false;
    }
    if (caption == u"SUBTIPO") {
        m_interaction.warn(SubtypeColumnMessage, Focus::ColumnList);
        return false;
    }
    if (mbNovaPesquisa) {
        // Asked once per cycle; only an explicit No refuses.
        if (criteria.texto.size() != substituto.size()
            && m_interaction.ask(DifferentLengthQuestion) == AnswerNo)
            return false;
        mbNovaPesquisa = false;
    }
    return true;
}

bool DocumentSearch::replacementAllowed(const SearchCriteria &criteria, qint32 coluna,
                                        QString &valor)
{
    const QString typed = valor;
    const bool allowed = m_layout.replacementAllowed(
            criteria.tipo, coluna, valor, [this](const QString &message) {
                m_interaction.warn(message, Focus::ReplacementText);
            });
    if (valor != typed)
        m_interaction.replacementTextChanged(valor);
    return allowed;
}

void DocumentSearch::replaceHit(DocumentView &document, const QString &substituto)
{
    const qint64 start = document.selectionStart();
    const qint64 growth = substituto.size() - document.selectionLength();
    document.replaceSelection(substituto);
    modDocument::gbAlterado = true;
    // The range keeps ending where the record type's last line ends.
    if (mlFim >= 0 && start < mlFim)
        mlFim += growth;
}

void DocumentSearch::Substituir(DocumentView &document, const SearchCriteria &criteria,
                                const QString &substituto)
{
    if (!PermiteSubstituir(criteria, substituto))
        return;
    const bool hasHit
            = mlCampoAchado >= 0 && document.selectedText().toUpper() == criteria.texto.toUpper();
    if (hasHit) {
        if (mlCampoAchado == 0) {
            m_interaction.warn(KeyColumnMessage, Focus::ColumnList);
            return;
        }
        QString valor = substituto;
        if (!replacementAllowed(criteria, mlCampoAchado, valor)) {
            m_interaction.setBusy(false);
            return;
        }
        const qint64 start = document.selectionStart();
        const qint64 length = document.selectionLength();
        replaceHit(document, valor);
        document.setSelection(start, length);
        m_interaction.hitReplaced();
    }
    LocalizarNoDocumento(document, criteria, false);
}

void DocumentSearch::SubstituirTudo(DocumentView &document, const SearchCriteria &criteria,
                                    const QString &substituto)
{
    if (!PermiteSubstituir(criteria, substituto))
        return;
    QString valor = substituto;
    if (criteria.coluna >= 0 && !replacementAllowed(criteria, criteria.coluna, valor))
        return;
    startNewCycle();
    m_stopped = false;
    if (criteria.texto.contains(u'\n') || valor.contains(u'\n')) {
        // Texts over several lines join or split lines: one hit after the other.
        while (LocalizarNoDocumento(document, criteria, true)) {
            // A hit in the record key is passed over; the next search starts after it.
            if (mlCampoAchado > 0)
                replaceHit(document, valor);
        }
        return;
    }
    Outcome outcome = Outcome::Restart;
    while (outcome == Outcome::Restart)
        outcome = searchOnce(document, criteria, true, &valor);
}

} // namespace Lumis
