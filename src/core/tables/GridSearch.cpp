/*
 * Runs the "Localizar próxima" steps of the grid find dialog. step decides whether a request
 * continues the last search or restarts it from the grid's current row. findFrom then walks the
 * rows from the saved position, upper-casing both sides before cellMatches compares them. The last
 * choices, position, start row and pass-end flag carry over between presses, and rebind resets all
 * but the text.
 */
#include "core/tables/GridSearch.h"

namespace Lumis {

bool cellMatches(const QString &cellText, const QString &sought, SearchMatch match)
{
    switch (match) {
    case SearchMatch::AnyPart:
        return cellText.contains(sought);
    case SearchMatch::WholeField:
        return cellText == sought;
    case SearchMatch::FieldStart:
        return cellText.startsWith(sought);
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

void GridSearch::rebind(int columnEntry, SearchDirection direction, SearchMatch match)
{
    m_position = 0;
    m_lastColumnEntry = columnEntry;
    m_lastDirection = direction;
    m_lastMatch = match;
    m_passEnded = false;
}

bool GridSearch::needsRestart(const GridSearchRequest &request, const GridSearchView &grid) const
{
    // A step continues only while the grid's current row is still the row of the last hit or of
    // the restart, so moving the current row also restarts the search from there.
    return request.text != m_lastText || request.direction != m_lastDirection
           || request.columnEntry != m_lastColumnEntry || request.match != m_lastMatch
           || m_position != grid.currentRow;
}

GridSearchOutcome GridSearch::step(const GridSearchRequest &request, const GridSearchView &grid)
{
    if (needsRestart(request, grid)) {
        m_lastText = request.text;
        m_lastDirection = request.direction;
        m_lastColumnEntry = request.columnEntry;
        m_lastMatch = request.match;
        m_startRow = m_position = grid.currentRow;
        m_passEnded = false;
    } else if (m_passEnded) {
        m_passEnded = false;
        m_startRow = grid.currentRow;
        return GridSearchOutcome::NoMore;
    }
    int row = m_position;
    if (findFrom(row, request, grid)) {
        m_position = row;
        return GridSearchOutcome::Found;
    }
    // After NotFound the position is unchanged, so an unchanged request searches again from the
    // same row.
    m_passEnded = false;
    m_startRow = grid.currentRow;
    return GridSearchOutcome::NotFound;
}

bool GridSearch::findFrom(int &row, const GridSearchRequest &request, const GridSearchView &grid)
{
    const QString sought = request.text.toUpper();
    const auto matches = [&](int r) {
        return cellMatches(grid.cellText(r, request.column).toUpper(), sought, request.match);
    };
    // With no rows below the fixed ones, no direction has anything to examine.
    const int dataRows = grid.rows - grid.fixedRows;
    if (dataRows <= 0)
        return false;
    switch (request.direction) {
    case SearchDirection::Abaixo:
        // Abaixo begins at the row after the position, so the row of the last hit is not found
        // again; Acima stops before the fixed rows.
        while (++row < grid.rows) {
            if (matches(row))
                return true;
        }
        return false;
    case SearchDirection::Acima:
        while (--row > grid.fixedRows - 1) {
            if (matches(row))
                return true;
        }
        return false;
    case SearchDirection::Tudo:
        // A pass examines every data row once and ends on its start row; the count only guards
        // a start row that is no data row, which the pass would otherwise never reach.
        for (int examined = 0; examined < dataRows; ++examined) {
            // Wraps from the last row to the first data row. With rows 5, fixedRows 1 and start
            // row 2, the pass examines rows 3, 4, 1 and then 2, where it ends.
            if (++row >= grid.rows)
                row = grid.fixedRows;
            const bool hit = matches(row);
            if (row == m_startRow) {
                m_passEnded = true;
                return hit;
            }
            if (hit)
                return true;
        }
        return false;
    }
    return false;
}

} // namespace Lumis
