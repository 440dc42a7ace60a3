#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace Lumis {

/// The rows a lookup query found, read one after the other from the first.
class Recordset
{
public:
    /// Takes over an executed query and moves to its first row.
    explicit Recordset(QSqlQuery query);

    /// Whether no current row is left (at once, when the query found none).
    bool isAtEnd() const;

    /// Moves to the next row.
    void moveNext();

    /// The names of the result's fields, in their order.
    QStringList fieldNames() const;

    /// The value of field \a fieldName (any case) in the current row; invalid at the end or for
    /// a field the result does not have.
    QVariant value(const QString &fieldName) const;

    /// The underlying query, for callers that read by position.
    const QSqlQuery &query() const { return m_query; }

private:
    QSqlQuery m_query;
};

} // namespace Lumis
