#pragma once

#include "gui/dialogs/legacy/LegacyRecordDialog.h"

namespace Lumis {

/// The totals dialog of 66/98: a hand-coded record dialog whose rebuilt line leaves an empty
/// type/total pair blank (a type by its trimmed text, a total by its value).
class frm6698_Tr90 : public LegacyRecordDialog
{
    Q_OBJECT

public:
    using LegacyRecordDialog::LegacyRecordDialog;

protected:
    std::optional<LinhaMontada> MontaLinha() override;
};

} // namespace Lumis
