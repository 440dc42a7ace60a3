#pragma once

#include "gui/tables/LookupTableWindow.h"

namespace Lumis {

/// The table of NBM (option 0) or NCM (any other option) products; one window per option, told
/// apart by Nome ("frmTabNbmNcm0", "frmTabNbmNcm1"), each with its own column layout.
class frmTabNbmNcm : public LookupTableWindow
{
    Q_OBJECT

public:
    explicit frmTabNbmNcm(QWidget *owner);

    /// Takes the option from \a pOpcao ("0" NBM, "1" NCM) and fills the window with its products.
    void MontaDados(const QString &pOpcao);
    QString Nome() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    qint16 mOpcao = 0;
};

} // namespace Lumis
