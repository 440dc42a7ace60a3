/*
 * Holds a lookup-table grid's values as rows of variants, with per-column captions, alignments and
 * number formats, and per-row background and text colours kept by row position. reset() must come
 * first, since it sizes the per-column lists that columnCount() and the column setters index into.
 * data() turns a cell into text through cellText(), which formats numeric values in columns that
 * have a format, and turns row colours into brushes, taking the text colour from cellTextColor().
 * The setters signal only the column or rows they touch. sortRows() reorders the values in place
 * and moves persistent indexes with them, while the colour vectors stay where they are.
 */
#include "gui/tables/GridModel.h"

#include "gui/common/DesignColours.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

#include <algorithm>

namespace Lumis {

namespace {

// A row colour as the design gives it: the grid's colour 0 is the desktop's.
std::optional<QRgb> designColour(QRgb color)
{
    // Colour 0 reaches cellTextColor() as no design colour at all, not as a colour value.
    return color ? std::optional<QRgb>(color) : std::nullopt;
}

bool isNumber(const QVariant &value)
{
    // Only integer and double types count, so the text "12" is neither formatted nor sorted as a
    // number.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A value as a sort reads it: nothing before everything, numbers by value, text as text.
struct SortKey
{
    bool isNull = false;
    bool isNumber = false;
    double number = 0;
    QString text;
};

SortKey sortKeyOf(const QVariant &value, GridSortKind kind)
{
    // A null value is null under either kind. TextIgnoringCase folds every other value to text,
    // numbers included, so there 10 sorts before 9 because "1" < "9".
    if (value.isNull())
        return SortKey{true, false, 0, QString()};
    if (kind == GridSortKind::TextIgnoringCase)
        return SortKey{false, false, 0, value.toString().toCaseFolded()};
    if (isNumber(value))
        return SortKey{false, true, value.toDouble(), QString()};
    return SortKey{false, false, 0, value.toString()};
}

int compareKeys(const SortKey &left, const SortKey &right)
{
    // Nulls come first: both null gives 0; a null left gives 0 - 1 = -1; a null right gives 1 - 0
    // = 1.
    if (left.isNull || right.isNull)
        return int(right.isNull) - int(left.isNull);
    if (left.isNumber && right.isNumber)
        return left.number < right.number ? -1 : (right.number < left.number ? 1 : 0);
    if (left.isNumber != right.isNumber) // a number before text
        return left.isNumber ? -1 : 1;
    // QString::compare is case-sensitive by default and compares UTF-16 code units, not locale
    // order.
    return left.text.compare(right.text);
}

QString formatNumber(const QVariant &value, const QString &format)
{
    // Only '.' and ',' in the format are read. For "#,##0.00" the point is at 5 and the size is 8,
    // so there are 2 decimals. A comma anywhere turns grouping on. Separators follow the default
    // QLocale, so 1234.5 shows as "1,234.50" in an English locale.
    const qsizetype point = format.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
    QLocale locale;
    locale.setNumberOptions(format.contains(u',') ? QLocale::DefaultNumberOptions
                                                  : QLocale::OmitGroupSeparator);
    return locale.toString(value.toDouble(), 'f', decimals);
}

} // namespace

void GridModel::reset(int columnCount, QList<QVariantList> rows)
{
    // Inside a model reset, views drop their indexes. Each row must hold at least columnCount
    // values, because cellText() indexes rows by column without a check. Both colour vectors are
    // sized to the new row count and cleared to 0.
    beginResetModel();
    m_rows = std::move(rows);
    m_captions = QStringList(columnCount, QString());
    m_alignments = QList<Qt::Alignment>(columnCount, Qt::AlignLeft | Qt::AlignVCenter);
    m_formats = QStringList(columnCount, QString());
    m_backColors.assign(std::size_t(m_rows.size()), 0);
    m_foreColors.assign(std::size_t(m_rows.size()), 0);
    endResetModel();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QString GridModel::cellText(int row, int column) const
{
    const QVariant &value = m_rows[row][column];
    if (value.isNull())
        return QString();
    // A format applies only to values of a number type; text in a formatted column shows
    // unchanged.
    if (!m_formats[column].isEmpty() && isNumber(value))
        return formatNumber(value, m_formats[column]);
    return value.toString();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // IndexIsValid rejects invalid indexes, indexes of another model and indexes outside the row
    // and column counts.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignments[index.column()]);
    case Qt::BackgroundRole:
        // Colour 0 returns no brush, so the view paints its own background.
        if (const QRgb color = rowBackColor(index.row()))
            return QBrush(QColor(color));
        return QVariant();
    case Qt::ForegroundRole:
        // The text colour depends on both row colours, which is why a background change also
        // signals ForegroundRole. An invalid result leaves the palette's text colour.
        if (const QColor color = cellTextColor(designColour(rowForeColor(index.row())),
                                               designColour(rowBackColor(index.row())));
            color.isValid())
            return QBrush(color);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical sections and out-of-range columns fall back to the base class, which shows row
    // numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_captions.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_captions[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_alignments[section]);
    return QVariant();
}

void GridModel::setCaption(int column, const QString &caption)
{
    m_captions[column] = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QString GridModel::caption(int column) const
{
    return m_captions[column];
}

void GridModel::setAlignment(int column, Qt::Alignment alignment)
{
    m_alignments[column] = alignment;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    // With no rows, rowCount() - 1 is -1, so the range would be invalid.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column),
                           {Qt::TextAlignmentRole});
}

void GridModel::setNumberFormat(int column, const QString &format)
{
    m_formats[column] = format;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole});
}

bool GridModel::isTextColumn(int column) const
{
    for (const QVariantList &row : m_rows) {
        // The first non-null value decides. A column that has no rows, or only nulls, answers
        // false and sorts generically.
        if (!row[column].isNull())
            return row[column].typeId() == QMetaType::QString;
    }
    return false;
}

void GridModel::setRowsBackColor(int first, int last, QRgb color)
{
    // The text takes a colour that goes with the background.
    setRowsColor(m_backColors, first, last, color, {Qt::BackgroundRole, Qt::ForegroundRole});
}

void GridModel::setRowsForeColor(int first, int last, QRgb color)
{
    setRowsColor(m_foreColors, first, last, color, {Qt::ForegroundRole});
}

void GridModel::setRowsColor(std::vector<QRgb> &colors, int first, int last, QRgb color,
                             const QList<int> &roles)
{
    // The range is clamped to the existing rows: -5..2 becomes 0..2. A range wholly outside, or a
    // model with no rows (last becomes -1), returns without signalling.
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first > last)
        return;
    std::fill(colors.begin() + first, colors.begin() + last + 1, color);
    Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1), roles);
}

void GridModel::sortRows(int column, GridSortKind kind, Qt::SortOrder order)
{
    // Each value's key is read once and sorted together with its row, so a million rows take
    // a second or two rather than many.
    std::vector<std::pair<SortKey, int>> keyed;
    keyed.reserve(std::size_t(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row)
        keyed.emplace_back(sortKeyOf(m_rows[row][column], kind), row);
    // Descending order flips the comparison, but equal keys still compare false both ways, so
    // stable_sort keeps equal values in their old order in either direction.
    const auto before = [order](const auto &left, const auto &right) {
        const int result = compareKeys(left.first, right.first);
        return order == Qt::AscendingOrder ? result < 0 : result > 0;
    };
    // VerticalSortHint tells views that only rows move, not columns.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::stable_sort(keyed.begin(), keyed.end(), before);
    QList<QVariantList> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(keyed.size());
    for (std::size_t position = 0; position < keyed.size(); ++position) {
        sorted.append(std::move(m_rows[keyed[position].second]));
        // newRowOf maps an old row to its new position: keyed rows 2, 0, 1 give newRowOf[2]=0,
        // newRowOf[0]=1 and newRowOf[1]=2.
        newRowOf[std::size_t(keyed[position].second)] = int(position);
    }
    m_rows = std::move(sorted);
    // The current cell and selection follow their values to the new rows. The colours are not
    // remapped.
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const QModelIndex &old : persistent)
        moved.append(index(newRowOf[std::size_t(old.row())], old.column()));
    changePersistentIndexList(persistent, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace Lumis
