#pragma once

#include "core/layouts/FindSupport.h"
#include "core/layouts/legacy/LegacyReplacement.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace Lumis {

/// One entry of a column list: the caption shown and its item data. The entry at index k holds
/// the 0-based start of column k, which is shown at index k + 1; the last entry holds 0.
using SearchColumnEntry = modConvenios::ColumnItem;

/// What find and replace ask of the layout of the open file's version. Columns are counted from
/// 0, the record key "TR" being column 0, in the order of the version's column list.
class SearchLayout
{
public:
    virtual ~SearchLayout() = default;

    /// The record keys, in the order the record-type lists show them.
    virtual QStringList recordTypes() const = 0;
    /// The column list of record type \a tipo: the empty entry, then each column; only the empty
    /// entry for a key the version does not have.
    virtual QList<SearchColumnEntry> columnEntries(const QString &tipo) const = 0;
    /// Width of column \a coluna of \a tipo; 0 for a column that does not exist.
    virtual qint16 columnWidth(const QString &tipo, qint32 coluna) const = 0;
    /// The column of \a tipo that starts at document position \a posicao in a line that starts at
    /// \a inicioLinha; 0 when none starts there.
    virtual qint16 columnIndex(const QString &tipo, qint32 posicao, qint32 inicioLinha) const = 0;
    /// Whether \a valor may replace text in column \a coluna of \a tipo by the version's rules.
    /// Each refusal that has a message sends it to \a message. Where the version judges the value
    /// trimmed of blanks, \a valor is trimmed and that is the value to write.
    virtual bool replacementAllowed(const QString &tipo, qint32 coluna, QString &valor,
                                    const MessageSink &message) const = 0;
};

/// The layout of version \a versionName (modDocument::gsConvenio), made by its row of the
/// version table; the live layout dictionary's for a name the table does not hold.
std::unique_ptr<SearchLayout> searchLayoutFor(const QString &versionName);

/// The layout of the fixed tables of legacy version \a version.
std::unique_ptr<SearchLayout> legacySearchLayout(LegacyVersion version);

/// The layout of the live layout dictionary (modConvenios::gConvenio), which it keeps. Its
/// replacement check is the field check of the dictionary's version; a dictionary of no version
/// in the table accepts every value, and a column the record type does not have is refused.
std::unique_ptr<SearchLayout> liveDictionarySearchLayout();

} // namespace Lumis
