/*
 * Keeps a verification's result list as rows tagged Status, Problem or Total, and row 0 is the
 * status row that the constructor and reset put there and setStatus rewrites in place. Outside
 * reset, rows only grow at the end, each append announced with begin/endInsertRows. data works out
 * font, alignment, band and text colour from a row's kind, the banding flag and the highlighted
 * row. setBanded and setHighlightedRow announce only the roles they affect.
 */
#include "gui/verification/ProblemsModel.h"

#include "gui/common/DesignColours.h"

#include <QColor>
#include <QFont>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

constexpr int StatusPointSize = 12;

} // namespace

ProblemsModel::ProblemsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The status row exists from the start, so setStatus's first() has a row even before any
    // reset.
    m_rows.append({Problem(), Kind::Status});
}

int ProblemsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProblemsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.problem.message;
    case ProblemRole:
        return QVariant::fromValue(row.problem);
    case LineRole:
        return row.problem.line;
    case Qt::FontRole: {
        if (row.kind == Kind::Problem)
            return QVariant();
        QFont font;
        font.setBold(true);
        if (row.kind == Kind::Status)
            font.setPointSize(StatusPointSize);
        return font;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(row.kind == Kind::Status ? Qt::Alignment(Qt::AlignCenter)
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (const std::optional<QRgb> band = bandColor(index.row()))
            return QColor(*band);
        return QVariant();
    // The highlighted row passes the highlight colour and every row passes its band colour; an
    // invalid result leaves the view's default text colour.
    case Qt::ForegroundRole:
        if (const QColor color = cellTextColor(index.row() == m_highlightedRow
                                                       ? std::optional<QRgb>(HighlightTextColor)
                                                       : std::nullopt,
                                               bandColor(index.row()));
            color.isValid())
            return color;
        return QVariant();
    default:
        return QVariant();
    }
}

void ProblemsModel::reset(const QString &status)
{
    beginResetModel();
    // Banding and highlight are cleared too, so a new run starts unbanded with no row highlighted.
    m_rows = {{Problem{status, 0}, Kind::Status}};
    m_banded = false;
    m_highlightedRow = -1;
    endResetModel();
}

void ProblemsModel::setStatus(const QString &status)
{
    m_rows.first().problem.message = status;
    Q_EMIT dataChanged(index(0), index(0));
}

void ProblemsModel::appendProblem(const Problem &problem)
{
    appendRow({problem, Kind::Problem});
}

void ProblemsModel::appendTotal(qint32 count)
{
    appendRow({Problem{u"Total de "_s + QString::number(count) + u" erro(s)"_s, 0}, Kind::Total});
}

void ProblemsModel::appendRow(Row row)
{
    const int position = int(m_rows.size());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.append(std::move(row));
    endInsertRows();
}

std::optional<QRgb> ProblemsModel::bandColor(int row) const
{
    // With banding on, only odd rows get the grey: rows 1, 3, 5 and so on, never the status row 0.
    return m_banded && row % 2 == 1 ? std::optional<QRgb>(GreyBoxColor) : std::nullopt;
}

void ProblemsModel::setBanded(bool banded)
{
    m_banded = banded;
    // Every row is refreshed, the status row included, but only for the two colour roles.
    Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

void ProblemsModel::setHighlightedRow(int row)
{
    const int previous = m_highlightedRow;
    m_highlightedRow = row;
    // Both the old and the new row are refreshed so the old one loses its colour; values out of
    // range are skipped, so going from -1 to 3 refreshes row 3 alone.
    for (const int changed : {previous, row}) {
        if (changed >= 0 && changed < rowCount())
            Q_EMIT dataChanged(index(changed), index(changed), {Qt::ForegroundRole});
    }
}

qint32 ProblemsModel::lineAt(int row) const
{
    // A row out of range gives 0, the same as a status or total row.
    return row >= 0 && row < rowCount() ? m_rows.at(row).problem.line : 0;
}

} // namespace Lumis
