#pragma once

#include "gui/tables/LookupTableWindow.h"

class QAction;
class QMenuBar;

namespace Lumis {

/// The table of CFOP codes with its filter bar: one choice of age (all, old, new codes) and one
/// of direction (all, entries, exits); each choice refills the grid.
class frmTabCFOP : public LookupTableWindow
{
    Q_OBJECT

public:
    explicit frmTabCFOP(QWidget *owner);
    QString Nome() const override;

    /// Fills the grid with the codes that the marked filter tools select.
    void MontaDados();

private:
    void createFilterBar();
    void onFilterToolClicked(QAction *tool);
    QString filterCondition() const;

    QMenuBar *m_acbSelecao;
    QList<QAction *> m_ageTools;
    QList<QAction *> m_directionTools;
};

} // namespace Lumis
