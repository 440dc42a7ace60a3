/*
 * Fits the generic record dialog to a version's fixed field table. Widths, box texts, help panels,
 * key filters, checks and the rebuilt line all come from m_fields, and each box is matched to its
 * field by its object name. The overrides supply only this data from the table.
 */
#include "gui/dialogs/legacy/LegacyRecordDialog.h"

#include "core/dictionary/CurrentRecord.h"
#include "gui/common/WarningBox.h"
#include "gui/dialogs/RecordBox.h"

namespace Lumis {

LegacyRecordDialog::LegacyRecordDialog(const RecordDialogDesign &design,
                                       const LegacyRecordFields &fields, QWidget *parent)
    : RecordDialog(design,
                   RecordRules{{},
                               {},
                               [&fields](QStringView box) {
                                   // The lambda holds fields by reference, which is why the table
                                   // must outlive the dialog. A box with no field in the table
                                   // gets no width.
                                   const LegacyBoxField *field = legacyBoxField(fields, box);
                                   return field ? std::optional(field->width) : std::nullopt;
                               }},
                   parent)
    , m_fields(fields)
{ }

void LegacyRecordDialog::PreencheCampos()
{
    const BoxTexts texts = legacyBoxTexts(m_fields, modTRs::gsLinha);
    for (RecordBox *box : boxes()) {
        // A box the line gives no text to keeps its current text.
        if (texts.contains(box->objectName()))
            box->showText(texts.value(box->objectName()));
    }
}

// The panel is filled in view mode as in edit mode; the box's text is left unselected.
void LegacyRecordDialog::PreencheNomes(RecordBox *box)
{
    if (const LegacyBoxField *field = legacyBoxField(m_fields, box->objectName()))
        showHelpPanel(legacyHelpPanel(*field));
}

int LegacyRecordDialog::FiltraTecla(const RecordBox &box, int key) const
{
    const LegacyBoxField *field = legacyBoxField(m_fields, box.objectName());
    // A box with no field lets every key through unchanged.
    return field ? legacyFilterKey(field->filter, key) : key;
}

bool LegacyRecordDialog::ValidaCampos()
{
    const std::optional<FieldRefusal> refused = legacyFirstRefusal(m_fields, boxTexts());
    if (!refused)
        return true;
    // Only the first refusal is shown, together with the box it names. The false result marks the
    // record as not valid.
    modGeneral::Mensagem(refused->message, boxNamed(refused->box));
    return false;
}

std::optional<BuiltLine> LegacyRecordDialog::MontaLinha()
{
    return legacyBuildLine(m_fields, prefixoLinha(), boxTexts());
}

QString LegacyRecordDialog::prefixoLinha() const
{
    return m_fields.withSubtype ? modTRs::gsTR + modTRs::gsSubTipo : modTRs::gsTR;
}

} // namespace Lumis
