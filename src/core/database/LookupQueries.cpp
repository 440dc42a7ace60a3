/*
 * Holds the lookup connection for the whole process and runs forward-only prepared queries on it;
 * each helper first checks that the connection exists and is open.
 */
#include "core/database/LookupQueries.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace Lumis::modGeneral {

// Bound to a heap object that is never deleted, so no destructor runs for it during static
// destruction.
std::unique_ptr<DatabaseConnection> &gcnBanco = *new std::unique_ptr<DatabaseConnection>;

bool isLookupConnectionOpen()
{
    return gcnBanco && gcnBanco->isOpen();
}

std::unique_ptr<Recordset> AbreRecordset(const QString &sql, const QVariantList &boundValues)
{
    if (!isLookupConnectionOpen())
        return nullptr;
    QSqlQuery query(gcnBanco->database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return nullptr;
    for (const QVariant &value : boundValues)
        query.addBindValue(value);
    if (!query.exec())
        return nullptr;
    return std::make_unique<Recordset>(std::move(query));
}

Result<bool> RecordsetVazio(const Recordset *recordset)
{
    if (!isLookupConnectionOpen())
        return false;
    if (!recordset)
        return Result<bool>::failure(u"The lookup query could not be run."_s);
    return recordset->isAtEnd();
}

} // namespace Lumis::modGeneral
