#include "core/search/DocumentSearch.h"

#include "core/document/DocumentState.h"
#include "core/document/DocumentView.h"
#include "core/document/RecordKey.h"
#include "core/document/modTRs.h"
#include "core/search/SearchLayout.h"

#include <algorithm>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

using Focus = SearchInteraction::Focus;

constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;
// Occurrences are looked for in slices of the text, never in a copy of all of it. The slices
// start short, since most searches go on from a hit to the next one close by, and grow.
constexpr qint64 FirstSliceLength = 1024;
constexpr qint64 LongestSliceLength = 1024 * 1024;

const QString TextoMaiorQueCampo
        = u"Você está tentando fazer a pesquisar com um texto maior do que o "_s
          + u"tamanho do campo selecionado."_s + u"\r\n"_s + u"Diminua o tamanho "_s
          + u"do texto da pesquisa."_s;
const QString TextoNaoEncontrado = u"Texto não encontrado."_s;
const QString FimDaPesquisa = u"Fim da pesquisa. Deseja continuar a pesquisa no início do texto?"_s;
const QString TextoPorEleMesmo = u"Não é possível substituir um texto por ele mesmo."_s;
const QString ColunaTR = u"Não é possível substituir a coluna TR."_s;
const QString ColunaSubtipo = u"Não é possível substituir a coluna Subtipo."_s;
const QString TamanhoDiferente
        = u"Você está tentando substituir um texto por outro de tamanho diferente. "_s
          + u"Ao executar esta subtituição, as posições das colunas a direita dos campos "_s
          + u"serão deslocadas, o que poderá invalidar o arquivo."_s + u"\r\n\r\n"_s
          + u"Deseja substituir mesmo assim?"_s;

qint64 documentEnd(const DocumentView &document)
{
    const qint32 last = document.lineCount() - 1;
    return document.lineStart(last) + document.lineLength(last);
}

QString columnCaption(const QList<SearchColumnEntry> &entries, qint32 coluna)
{
    return coluna >= 0 && coluna + 1 < entries.size() ? entries.at(coluna + 1).texto : QString();
}

} // namespace

DocumentSearch::DocumentSearch(const SearchLayout &layout, SearchInteraction &interaction)
    : m_layout(layout)
    , m_interaction(interaction)
{ }

qint64 DocumentSearch::ProcuraTextoDocumento(const DocumentView &document, const QString &texto,
                                             qint64 inicio, qint64 fim, qint64 &achadoInicio,
                                             qint64 &achadoFim, bool diferenciaMaiusculas)
{
    if (texto.isEmpty())
        return -1;
    const qint64 end = fim < 0 ? documentEnd(document) : std::min(fim, documentEnd(document));
    const Qt::CaseSensitivity sensitivity
            = diferenciaMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qint64 sliceLength = FirstSliceLength;
    // Each slice holds every occurrence that starts in its first sliceLength characters.
    for (qint64 from = std::max<qint64>(inicio, 0); from + texto.size() <= end;
         from += sliceLength, sliceLength = std::min(2 * sliceLength, LongestSliceLength)) {
        const qint64 to = std::min(end, from + sliceLength + texto.size() - 1);
        const qsizetype at = document.textRange(from, to).indexOf(texto, 0, sensitivity);
        if (at >= 0) {
            achadoInicio = from + at;
            achadoFim = achadoInicio + texto.size();
            return achadoInicio;
        }
    }
    return -1;
}

bool DocumentSearch::LocalizarNoDocumento(DocumentView &document, const SearchCriteria &criteria,
                                          bool reinicio)
{
    Outcome outcome = searchOnce(document, criteria, reinicio);
    // A restart begins at the record type's first line and cannot ask for another restart
    // before it has had a hit of its own.
    while (outcome == Outcome::Restart)
        outcome = searchOnce(document, criteria, true);
    return outcome == Outcome::Found;
}

DocumentSearch::Outcome DocumentSearch::searchOnce(DocumentView &document,
                                                   const SearchCriteria &criteria, bool reinicio)
{
    mlCampoAchado = -1;
    if (criteria.coluna >= 0
        && criteria.texto.size() > m_layout.columnWidth(criteria.tipo, criteria.coluna)) {
        m_interaction.warn(TextoMaiorQueCampo, Focus::TextToFind);
        return Outcome::NotFound;
    }
    m_interaction.setBusy(true);
    if (!m_continuing) {
        mbAchou = false;
        qint32 ultima = -2;
        modTRs::LocalizaLinhasTipo(criteria.tipo, m_primeiraLinha, ultima);
        // The start of the line after the last one; -1 (the end of the text) when there is none.
        mlFim = m_primeiraLinha < 0 ? -1 : document.lineStart(ultima + 1);
    }
    const qint64 afterSelection = document.selectionStart() + document.selectionLength();
    const bool fromCaret
            = !reinicio
              && modConvenios::RetornaTipoTR(modGeneral::RetornaTexto(
                         document, document.lineFromPosition(document.selectionStart()) + 1))
                         == criteria.tipo;
    if (m_continuing) {
        mlInicio = afterSelection;
    } else if (m_primeiraLinha < 0) {
        // No line of the record type in the saved file: nothing can be a hit.
        m_interaction.warn(TextoNaoEncontrado, Focus::None);
        startNewCycle();
        m_interaction.setBusy(false);
        return Outcome::NotFound;
    } else {
        mlInicio = fromCaret ? afterSelection : document.lineStart(m_primeiraLinha);
    }

    const QList<SearchColumnEntry> entries = m_layout.columnEntries(criteria.tipo);
    qint64 position = mlInicio;
    qint64 start = 0;
    qint64 end = 0;
    while (ProcuraTextoDocumento(document, criteria.texto, position, mlFim, start, end,
                                 criteria.diferenciaMaiusculas)
           >= 0) {
        const qint32 line = document.lineFromPosition(start);
        const qint64 lineStart = document.lineStart(line);
        const bool ofRecordType
                = modConvenios::RetornaTipoTR(modGeneral::RetornaTexto(document, line + 1))
                  == criteria.tipo;
        const qint32 fieldStart
                = ofRecordType ? fieldStartHolding(criteria, entries, lineStart, start, end) : -1;
        if (fieldStart >= 0) {
            m_continuing = true;
            m_interaction.cycleChanged(true);
            mbAchou = true;
            mlCampoAchado = m_layout.columnIndex(criteria.tipo, qint32(lineStart + fieldStart),
                                                 qint32(lineStart));
            // The navigator works on the line of the selection, so the hit is selected first.
            document.setSelection(start, criteria.texto.size());
            m_interaction.showHit(line + 1, qint16(fieldStart + 1), criteria.tipo);
            document.setSelection(start, criteria.texto.size());
            m_interaction.setBusy(false);
            return Outcome::Found;
        }
        position = end;
    }

    if (mbAchou) {
        const bool again = m_interaction.ask(FimDaPesquisa) == AnswerYes;
        startNewCycle();
        m_interaction.setBusy(again);
        return again ? Outcome::Restart : Outcome::NotFound;
    }
    startNewCycle();
    // A first cycle from the caret goes back to the record type's first line without asking.
    if (fromCaret)
        return Outcome::Restart;
    m_interaction.warn(TextoNaoEncontrado, Focus::None);
    m_interaction.setBusy(false);
    return Outcome::NotFound;
}

qint32 DocumentSearch::fieldStartHolding(const SearchCriteria &criteria,
                                         const QList<SearchColumnEntry> &entries,
                                         qint64 inicioLinha, qint64 inicio, qint64 fim) const
{
    const auto holds = [&](qint32 coluna) {
        if (coluna < 0 || coluna + 1 >= entries.size())
            return false;
        const qint64 columnStart = inicioLinha + entries.at(coluna).dado;
        return inicio >= columnStart
               && fim <= columnStart + m_layout.columnWidth(criteria.tipo, coluna);
    };
    if (criteria.coluna >= 0)
        return holds(criteria.coluna) ? entries.at(criteria.coluna).dado : -1;
    for (qint32 coluna = 0; coluna + 1 < entries.size(); ++coluna)
        if (holds(coluna))
            return entries.at(coluna).dado;
    return -1;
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
    const bool same = criteria.diferenciaMaiusculas
                              ? criteria.texto == substituto
                              : criteria.texto.toUpper() == substituto.toUpper();
    if (same) {
        m_interaction.warn(TextoPorEleMesmo, Focus::TextToFind);
        return false;
    }
    const QString caption
            = columnCaption(m_layout.columnEntries(criteria.tipo), criteria.coluna).toUpper();
    if (caption == u"TR") {
        m_interaction.warn(ColunaTR, Focus::ColumnList);
        return false;
    }
    if (caption == u"SUBTIPO") {
        m_interaction.warn(ColunaSubtipo, Focus::ColumnList);
        return false;
    }
    if (mbNovaPesquisa) {
        // Asked once per cycle; only an explicit No refuses.
        if (criteria.texto.size() != substituto.size()
            && m_interaction.ask(TamanhoDiferente) == AnswerNo)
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
            m_interaction.warn(ColunaTR, Focus::ColumnList);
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
    while (LocalizarNoDocumento(document, criteria, true)) {
        // A hit in the record key is passed over; the next search starts after it.
        if (mlCampoAchado > 0)
            replaceHit(document, valor);
    }
}

} // namespace Lumis
