#pragma once

#include "core/verification/Problem.h"

#include <QAbstractListModel>
#include <QList>
#include <QRgb>

#include <optional>

namespace Lumis {

/// The result list of a verification: a status row first, then the problems in the order they
/// arrived, and, after a run with problems, a total row. Each row carries its Problem (status
/// and total rows with line 0).
class ProblemsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { ProblemRole = Qt::UserRole + 1, LineRole };

    explicit ProblemsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    /// Empties the list down to the status row, reading \a status.
    void reset(const QString &status);
    void setStatus(const QString &status);
    void appendProblem(const Problem &problem);
    /// Appends the total row "Total de n erro(s)".
    void appendTotal(qint32 count);
    /// Paints alternate rows in the band colour.
    void setBanded(bool banded);
    /// Draws \a row's text in dark red (-1: none).
    void setHighlightedRow(int row);

    /// The line of \a row; 0 for the status and total rows and for whole-file findings.
    qint32 lineAt(int row) const;

private:
    enum class Kind { Status, Problem, Total };
    struct Row
    {
        Problem problem;
        Kind kind;
    };

    void appendRow(Row row);
    /// The band's colour on \a row, 0 off the bands.
    std::optional<QRgb> bandColor(int row) const;

    QList<Row> m_rows;
    bool m_banded = false;
    int m_highlightedRow = -1;
};

} // namespace Lumis
