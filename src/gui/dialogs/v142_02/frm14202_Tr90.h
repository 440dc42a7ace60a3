#pragma once

#include "gui/dialogs/RecordDialog.h"

namespace Lumis {

/// The totals dialog (record 90). "Atualizar" checks the nine type/total pairs after the field
/// rules and writes an empty numeric box as blanks, so unused pairs stay blank in the file.
class frm14202_Tr90 : public RecordDialog
{
    Q_OBJECT

public:
    frm14202_Tr90(const RecordDialogDesign &design, RecordRules rules, QWidget *parent = nullptr);

protected:
    bool validateRecord(const clsTR &tr) override;
    BuiltLine buildRecordLine(const clsTR &tr, const BoxTexts &boxes) override;

private:
    bool ValidaCamposTR90();
};

} // namespace Lumis
