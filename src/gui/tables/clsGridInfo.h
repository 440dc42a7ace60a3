#pragma once

#include "gui/tables/clsColInfo.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QMenu;
class QPoint;
class QSettings;

namespace Lumis {

class FlexGrid;

/// The column manager of one grid: the user hides and shows columns and changes their widths,
/// and both are kept per user under the owner window's name (settings groups
/// "Layout/<FormName>/Visible" and "Layout/<FormName>/Width", key caption + column index).
/// Columns whose width is 0 when the manager is set up are never managed.
class clsGridInfo : public QObject
{
    Q_OBJECT

public:
    /// Pop-up codes above the column positions.
    enum Command { ShowAllColumns = 100, DefaultWidths = 200, ReapplyLayout = 300 };

    using QObject::QObject;

    bool NotaFiscalDet() const { return m_notaFiscalDet; }
    void setNotaFiscalDet(bool vData) { m_notaFiscalDet = vData; }
    FlexGrid *HFlexGrid() const { return m_grid; }
    void setHFlexGrid(FlexGrid *vData) { m_grid = vData; }
    QString FormName() const { return m_formName; }
    void setFormName(const QString &vData) { m_formName = vData; }

    /// The column at list position \a pIndexCol, 1 to Count().
    clsColInfo &Item(int pIndexCol) { return m_columns[std::size_t(pIndexCol - 1)]; }
    int Count() const { return int(m_columns.size()); }
    clsColInfo &Add(const QString &pCaption, qint32 pColWidth, qint32 pIndexCol, bool pVisible);

    /// Lists the columns of \a pGrid that have a width, captions read from header row
    /// \a pHeaderRow - 1, and applies the stored visibility and widths. Called once.
    void InitCols(FlexGrid *pGrid, int pHeaderRow);

    /// The column pop-up: "Exbir Todas Colunas", "Ajustar Largura Padrão", then one check entry
    /// per column, checked as stored now. Its entries run ExibirOcultarColuna. The caller owns
    /// the menu.
    QMenu *createPopupMenu(QWidget *parent);
    /// Pops the column pop-up up at \a globalPlace: the mouse pointer, or under the current
    /// column's header when the keyboard asks for it.
    void ShowPopupMenu(const QPoint &globalPlace);

    /// One pop-up command: column position \a pMnuIndex (below 100) shown when \a pChecked
    /// (its check state before the click) is false, hidden when true, refused for the last
    /// visible column; or a Command.
    void ExibirOcultarColuna(int pMnuIndex, bool pChecked);

    /// Stores the width of every managed column that \a pGrid shows.
    void SaveSettinsCols(FlexGrid *pGrid);

private:
    void onPopupEntry(const QString &name, int code, bool checkedBefore);
    void showColumn(const clsColInfo &column);
    void hideColumn(clsColInfo &column);
    bool ContaColunasVisiveis() const;
    void CarregaSettingsCols();
    QString storedVisibility(const clsColInfo &column) const;
    void storeVisibility(const clsColInfo &column, bool visible);
    double storedWidth(const clsColInfo &column, double fallback) const;
    void storeWidth(const clsColInfo &column, double width);
    QString section(QStringView kind) const;

    std::vector<clsColInfo> m_columns;
    QString m_formName;
    QPointer<FlexGrid> m_grid;
    bool m_notaFiscalDet = false;
};

} // namespace Lumis
