/*
 * Wraps an executed QSqlQuery as a forward cursor that is already on its first row; the cursor is
 * at its end once the query has no valid current row, and values are read by field name.
 */
#include "core/database/Recordset.h"

#include <QSqlRecord>

namespace Lumis {

Recordset::Recordset(QSqlQuery query)
    : m_query(std::move(query))
{
    // Moving to the first row here lets isAtEnd answer true at once for an empty result.
    m_query.next();
}

bool Recordset::isAtEnd() const
{
    return !m_query.isValid();
}

void Recordset::moveNext()
{
    m_query.next();
}

QStringList Recordset::fieldNames() const
{
    const QSqlRecord record = m_query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

QVariant Recordset::value(const QString &fieldName) const
{
    if (isAtEnd())
        return {};
    const int index = m_query.record().indexOf(fieldName);
    return index < 0 ? QVariant() : m_query.value(index);
}

} // namespace Lumis
