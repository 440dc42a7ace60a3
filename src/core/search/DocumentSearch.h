#pragma once

#include "core/search/SearchLayout.h"

#include <QString>
#include <QtGlobal>

namespace Lumis {

class DocumentView;

/// The criteria of one tab of the find window.
struct SearchCriteria
{
    QString tipo;       ///< the record type chosen; empty for none
    qint32 coluna = -1; ///< the column chosen (its list index - 1); -1 for any column
    QString texto;      ///< the text to find
    bool caseSensitive = false;
};

/// What a search needs of the window that runs it: the boxes, the record dialog, the captions.
class SearchInteraction
{
public:
    /// The control a warning puts the focus on.
    enum class Focus { None, TextToFind, ColumnList, ReplacementText };

    virtual ~SearchInteraction() = default;
    /// Shows \a text in the warning box and then puts the focus on \a focus.
    virtual void warn(const QString &text, Focus focus) = 0;
    /// Asks \a question in the yes/no box, the focus on No; answers 6 for yes, 7 for no.
    virtual int ask(const QString &question) = 0;
    /// Shows a hit on the 1-based line \a line: the line number in the status bar and the
    /// record's dialog, with the field at the 1-based column \a coluna, through the version's
    /// navigator. The document's selection is on the hit.
    virtual void showHit(qint32 line, qint16 coluna, const QString &tipo) = 0;
    /// The search cycle changed: \a continuing when the next search goes on after the last hit
    /// (the buttons read "Localizar Próximo"), else it starts a new cycle ("Localizar").
    virtual void cycleChanged(bool continuing) = 0;
    /// Shows or takes away the hourglass pointer.
    virtual void setBusy(bool busy) = 0;
    /// The version's rules trimmed the replacement text to \a text.
    virtual void replacementTextChanged(const QString &text) = 0;
    /// "Substituir" replaced the hit selected.
    virtual void hitReplaced() { }
    /// Asked now and then while a long search or replacement runs, so that the window can
    /// answer; false when the user asked to stop. Nothing may change the document meanwhile.
    /// A stopped search changes nothing.
    virtual bool keepGoing() { return true; }
};

/// Find and replace in the open document, within the lines of one record type and one column.
///
/// The record type's lines and its occurrences are looked for in the open document, the text
/// the user sees and saves, which only replacements change while a search runs. Every
/// replacement is one undoable step of the document and sets modDocument::gbAlterado. Warnings
/// and questions go to the SearchInteraction; a search never fails otherwise.
class DocumentSearch
{
public:
    DocumentSearch(const SearchLayout &layout, SearchInteraction &interaction);

    /// Finds the next hit of \a criteria and selects it in \a document; \a reinicio starts from
    /// the record type's first line instead of the caret. Answers whether a hit was selected.
    bool LocalizarNoDocumento(DocumentView &document, const SearchCriteria &criteria,
                              bool reinicio);

    /// A criterion changed: the next search starts a new cycle.
    void criteriaChanged();

    /// The checks both replace buttons run first; answers whether the replacement may go on.
    bool PermiteSubstituir(const SearchCriteria &criteria, const QString &substituto);

    /// "Substituir": replaces the current hit, when there is one, by \a substituto, then
    /// searches on.
    void Substituir(DocumentView &document, const SearchCriteria &criteria,
                    const QString &substituto);

    /// "Substituir tudo": replaces every hit outside the record key in the record type's lines.
    /// Every hit of the range is found first, so a stop meanwhile changes nothing; then all are
    /// made in one DocumentView::replaceEach. A text with a line break is replaced one hit after
    /// the other.
    void SubstituirTudo(DocumentView &document, const SearchCriteria &criteria,
                        const QString &substituto);

    /// Whether the next search continues the cycle after the last hit.
    bool continuing() const { return m_continuing; }
    /// The column of the last hit, -1 when the last search found none.
    qint32 foundField() const { return mlCampoAchado; }
    /// Whether a new cycle began since a replacement was last allowed.
    bool isNewSearch() const { return mbNovaPesquisa; }

    /// The first occurrence of \a texto that lies wholly in the positions from \a start up to
    /// \a fim (-1: the end of the text); its start, or -1. \a foundStart and \a foundEnd get
    /// its start and the position after its end. An empty text has no occurrence.
    static qint64 ProcuraTextoDocumento(const DocumentView &document, const QString &texto,
                                        qint64 start, qint64 fim, qint64 &foundStart,
                                        qint64 &foundEnd, bool caseSensitive);

private:
    enum class Outcome { Found, NotFound, Restart, Stopped };

    /// One search: up to the next hit; with \a substituto, through the range, every hit
    /// outside the record key replaced by it ("Substituir tudo").
    Outcome searchOnce(DocumentView &document, const SearchCriteria &criteria, bool reinicio,
                       const QString *substituto = nullptr);
    /// Shows the hit at \a start, in line \a line, field \a fieldStart (its column \a field):
    /// the cycle goes on after it.
    void takeHit(DocumentView &document, const SearchCriteria &criteria, qint64 start, qint32 line,
                 qint64 fieldStart, qint32 field);
    /// Asks the window whether to go on; remembers a No until the next search.
    bool keepGoing();
    void startNewCycle();
    bool replacementAllowed(const SearchCriteria &criteria, qint32 coluna, QString &valor);
    void replaceHit(DocumentView &document, const QString &substituto);

    const SearchLayout &m_layout;
    SearchInteraction &m_interaction;
    bool m_continuing = false;
    bool mbAchou = false;
    qint32 mlCampoAchado = -1;
    bool mbNovaPesquisa = true;
    qint64 mlInicio = -1;
    qint64 mlFim = -1;
    qint32 m_firstLine = -1;
    bool m_stopped = false;
};

} // namespace Lumis
