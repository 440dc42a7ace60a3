#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QRgb>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace Lumis {

/// The two kinds of grid sort: text without regard to case, or the generic one (numbers by
/// value, text as text).
enum class GridSortKind { TextIgnoringCase, Generic };

/// The rows a lookup-table grid shows: its own copy of a query's values, the column captions,
/// alignments and number formats, and the colours of whole rows. Colours belong to row
/// positions, not to the values: a sort moves the values and leaves the colours where they are.
/// Colour 0 stands for the view's default colour. Text is drawn as cellTextColor() gives it, so
/// it reads on the row's background whatever the desktop's colours.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces every column and row; captions start empty and colours clear.
    void reset(int columnCount, QList<QVariantList> rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    /// The text cell (\a row, \a column) shows, after the column's number format.
    QString cellText(int row, int column) const;

    void setCaption(int column, const QString &caption);
    QString caption(int column) const;
    void setAlignment(int column, Qt::Alignment alignment);
    /// A number format such as "#,##0.00": grouped thousands and the decimals it shows.
    void setNumberFormat(int column, const QString &format);

    /// Whether the column holds text (its first value that is not null is text).
    bool isTextColumn(int column) const;

    QRgb rowBackColor(int row) const { return m_backColors[std::size_t(row)]; }
    QRgb rowForeColor(int row) const { return m_foreColors[std::size_t(row)]; }
    /// Colours rows \a first to \a last, inclusive.
    void setRowsBackColor(int first, int last, QRgb color);
    void setRowsForeColor(int first, int last, QRgb color);

    /// Sorts all rows on \a column; equal values keep their order.
    void sortRows(int column, GridSortKind kind, Qt::SortOrder order);

private:
    void setRowsColor(std::vector<QRgb> &colors, int first, int last, QRgb color,
                      const QList<int> &roles);

    QList<QVariantList> m_rows;
    QStringList m_captions;
    QList<Qt::Alignment> m_alignments;
    QStringList m_formats;
    std::vector<QRgb> m_backColors;
    std::vector<QRgb> m_foreColors;
};

} // namespace Lumis
