#pragma once

#include "core/layouts/legacy/LegacyDialogFields.h"
#include "gui/dialogs/RecordDialog.h"

namespace Lumis {

/// A record dialog of a version laid out by fixed tables: the record dialog built from
/// the design table \a design, bound to the boxes of \a fields instead of the live dictionary.
/// The boxes are filled from modTRs::gsLinha, their help panel shows the field's title,
/// "Numérico" or "AlfaNumérico", its width and help, each box filters keys by its own kind, the
/// checks of \a fields run in order and the rebuilt line starts with modTRs::gsTR (and
/// modTRs::gsSubTipo where the record has a subtype). Both tables must outlive the dialog.
class LegacyRecordDialog : public RecordDialog
{
    Q_OBJECT

public:
    LegacyRecordDialog(const RecordDialogDesign &design, const LegacyRecordFields &fields,
                       QWidget *parent = nullptr);

    /// The record's fields, checks and source name.
    const LegacyRecordFields &fields() const { return m_fields; }

protected:
    void PreencheCampos() override;
    void PreencheNomes(RecordBox *box) override;
    int FiltraTecla(const RecordBox &box, int key) const override;
    bool ValidaCampos() override;
    std::optional<BuiltLine> MontaLinha() override;

    /// The start of the rebuilt line: the record key, and the subtype letter where there is one.
    QString prefixoLinha() const;

private:
    const LegacyRecordFields &m_fields;
};

} // namespace Lumis
