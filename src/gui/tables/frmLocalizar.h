#pragma once

#include "core/tables/GridSearch.h"
#include "gui/common/NamedWindow.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Lumis {

class FlexGrid;
class GridFindTarget;

/// The grid find dialog: one for the whole program, bound to one lookup-table window at a time
/// (by its Nome, sNomeFormPai), which is a GridFindTarget. Each "Localizar próxima" looks for the
/// text in one column of that window's grid and moves the grid to the next matching row. Closing
/// only hides it, so its history and choices last while the program runs.
class frmLocalizar
    : public QDialog
    , public NamedWindow
{
    Q_OBJECT

public:
    explicit frmLocalizar(QWidget *owner);

    QString Nome() const override;
    QString sNomeFormPai() const { return m_sNomeFormPai; }
    void setSNomeFormPai(const QString &nome) { m_sNomeFormPai = nome; }

    /// Binds the dialog to the window named sNomeFormPai: lists its grid's visible columns and
    /// starts the search anew. \a pUsaIndex: the window keeps an array of grids and its current
    /// index chooses one (GridFindTarget::gridToSearch). Moves the dialog to its place on the
    /// primary screen but does not show it.
    void Exibir(bool pUsaIndex);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void cmdLocalizar_Click();
    GridFindTarget *owner() const;
    FlexGrid *ownerGrid(const GridFindTarget *owner) const;
    void remember(const QString &text);

    QComboBox *m_cboLocalizar;
    QComboBox *m_cboExaminar;
    QComboBox *m_cboDirecao;
    QComboBox *m_cboCoincidir;
    QPushButton *m_cmdLocalizar;
    QPushButton *m_cmdCancelar;
    QString m_sNomeFormPai;
    bool m_usaIndex = false;
    bool m_closed = false;
    GridSearch m_search;
};

} // namespace Lumis
