#pragma once

#include "core/dictionary/CheckCode.h"
#include "core/dictionary/clsTR.h"

#include <QStringView>

#include <span>

namespace Lumis {

/// One row of a record layout table, as the layouts are written in the code: name, width,
/// format ("N" or "X"), box (objectName; empty for the record-key fields), mandatory flag, check
/// and help text (lines joined by CR LF).
struct FieldRow
{
    QStringView name;
    qint16 width;
    QStringView format;
    QStringView box;
    bool mandatory;
    CheckCode check;
    QStringView help;
};

/// The field a table row describes, before clsTR::Adiciona_Campo completes it.
clsCampo campoFromRow(const FieldRow &row);

/// A complete record type: key \a sTipo, dialog \a formName and the fields of \a rows appended
/// in order. The rows are usually a constexpr array, one row per line.
clsTR recordTypeFromTable(QStringView sTipo, QStringView formName, std::span<const FieldRow> rows);

} // namespace Lumis
