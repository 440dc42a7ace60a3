#pragma once

#include <QString>

#include <functional>

namespace Lumis {

/// Where a grid search goes from the row it starts at (the positions of "Direção:").
enum class SearchDirection { Abaixo = 0, Acima = 1, Tudo = 2 };

/// How a cell must match the sought text (the positions of "Coincidir:").
enum class SearchMatch { AnyPart = 0, WholeField = 1, FieldStart = 2 };

/// Whether \a cellText (upper-cased, untrimmed) matches \a sought (trimmed, upper-cased).
bool cellMatches(const QString &cellText, const QString &sought, SearchMatch match);

/// One press of "Localizar próxima": the choices of the dialog at that moment.
struct GridSearchRequest
{
    /// The blank-trimmed text as typed (case kept: a change of case restarts the search).
    QString text;
    /// The grid column to examine.
    int column = 0;
    /// The selected positions of the column, direction and match lists.
    int columnEntry = 0;
    SearchDirection direction = SearchDirection::Tudo;
    SearchMatch match = SearchMatch::AnyPart;
};

/// What the search reads of the grid; rows are counted with the fixed (header) rows first.
struct GridSearchView
{
    int rows = 0;
    int fixedRows = 1;
    int currentRow = 0;
    std::function<QString(int row, int column)> cellText;
};

enum class GridSearchOutcome {
    Found,
    /// "Não foi encontrada nenhuma ocorrência."
    NotFound,
    /// "Não foi encontrada mais nenhuma ocorrência": a "Tudo" pass already ended on its start row.
    NoMore,
};

/// The state of the grid find dialog between presses of "Localizar próxima": each step goes on
/// from the row of the last hit, and starts afresh when the text, a choice or the grid's current
/// row changed since.
class GridSearch
{
public:
    /// Binds the search to a grid anew: position 0, the given choices as the last ones, end flag
    /// clear. The last text is kept.
    void rebind(int columnEntry, SearchDirection direction, SearchMatch match);

    /// Runs one search step on \a grid. On Found, position() is the row of the hit.
    GridSearchOutcome step(const GridSearchRequest &request, const GridSearchView &grid);

    /// The grid row of the last hit, where the next step continues.
    int position() const { return m_position; }

private:
    bool needsRestart(const GridSearchRequest &request, const GridSearchView &grid) const;
    bool findFrom(int &row, const GridSearchRequest &request, const GridSearchView &grid);

    QString m_lastText;
    int m_lastColumnEntry = -1;
    SearchDirection m_lastDirection = SearchDirection::Tudo;
    SearchMatch m_lastMatch = SearchMatch::AnyPart;
    int m_position = 0;
    int m_startRow = 0;
    bool m_passEnded = false;
};

} // namespace Lumis
