#pragma once

#include "gui/common/NamedWindow.h"
#include "gui/tables/GridFindTarget.h"
#include "gui/tables/TableCommands.h"

#include <QVariantList>
#include <QWidget>

#include <span>

class QLabel;
class QStatusBar;
class QVBoxLayout;

namespace Lumis {

class FlexGrid;
class clsGridInfo;

/// One column of a lookup table's grid, as AlinhaColunasGrid sets it up.
struct GridColumnDesign
{
    const char16_t *caption;
    const char16_t *alignmentCode;
    int width;
    int value;
    const char16_t *numberFormat;
};

/// What the four lookup-table windows share: a read-only grid over one query of the lookup
/// database with a status bar that counts its rows, a modeless window owned by the main
/// window. The user sorts by double-clicking a header, opens the copy/find/sort pop-up on a data
/// cell and the column chooser on the header (from the keyboard too), and closes the window with
/// Esc.
class LookupTableWindow
    : public QWidget
    , public NamedWindow
    , public TableCommands
    , public GridFindTarget
{
    Q_OBJECT

public:
    void Copia() override;
    void Classifica(bool pAsc) override;
    void ExibirLocalizar() override;
    FlexGrid *gridToSearch(bool pUsaIndex) const override;
    void Localizar(int pRow) override;
    /// Runs when the window is activated; nothing to enable here.
    void Habilita() { }

    FlexGrid *VSFlexGrid1() const { return m_grid; }
    QStatusBar *StatusBar1() const { return m_statusBar; }
    /// The column manager of the last fill.
    clsGridInfo *gridInfo() const { return m_gridInfo; }

protected:
    /// A window of \a clientWidth by \a clientHeight twips owned by \a owner.
    LookupTableWindow(QWidget *owner, const QString &className, double clientWidth,
                      double clientHeight);

    /// Fills the grid from \a sql with \a boundValues and sets up its \a columns. A query that
    /// cannot be run leaves an empty grid ("0 linhas"). Each shown column is widened to its
    /// widest value before the user's saved widths are applied.
    void fill(const QString &sql, const QVariantList &boundValues,
              std::span<const GridColumnDesign> columns);

    /// The layout above the grid, for a window that adds a bar of its own.
    QVBoxLayout *windowLayout() const { return m_layout; }
    void centreOnOwner();
    /// Shows \a title to the eye, which a reader hears as the window's name; the table is named
    /// by what it \a lists, so that a reader does not hear the title twice as the window opens.
    void setCaption(const QString &title, const QString &lists);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    /// Opens the grid's pop-up at its current cell for the Menu key and Shift+F10, and the column
    /// menu under the current column's header for Ctrl+Menu and Ctrl+Shift+F10.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCurrentCellChanged();
    void onCellMenuRequested(const QPoint &position);
    void openCellMenuAtCurrentCell();
    void openColumnMenuAtCurrentColumn();
    void onHeaderMenuRequested(const QPoint &position);
    void onHeaderDoubleClicked(int column);
    void onActivated();

    FlexGrid *m_grid;
    QStatusBar *m_statusBar;
    QLabel *m_rowCountPanel;
    QVBoxLayout *m_layout;
    clsGridInfo *m_gridInfo = nullptr;
    int mLinhaAnterior = 0;
    int mColOrdenada = 0;
    bool mOrdemAsc = false;
    bool mProcessando = false;
};

/// "1.234 linhas": \a rows with the user's thousands separator.
QString rowCountText(qint64 rows);

} // namespace Lumis
