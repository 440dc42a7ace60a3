#pragma once

#include "gui/dialogs/RecordDialog.h"

namespace Lumis {

/// The header dialog (record 10). "Editar" drops the document's field highlight; "Atualizar"
/// refuses a final date before the initial date and, once the line is written, declares the
/// two dates the period that every date-in-period check uses.
class frm14202_Tr10 : public RecordDialog
{
    Q_OBJECT

public:
    frm14202_Tr10(const RecordDialogDesign &design, RecordRules rules, QWidget *parent = nullptr);

public Q_SLOTS:
    void cmdCancelar_Click() override;

protected:
    bool validateRecord(const clsTR &tr) override;
    void lineWritten() override;

private:
    QString texto(const QString &box) const;
};

} // namespace Lumis
