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
                                   const LegacyBoxField *field = legacyBoxField(fields, box);
                                   return field ? std::optional(field->width) : std::nullopt;
                               }},
                   parent)
    , m_fields(fields)
{ }

void LegacyRecordDialog::PreencheCampos()
{
    const TextosCaixas textos = legacyBoxTexts(m_fields, modTRs::gsLinha);
    for (RecordBox *box : caixas()) {
        if (textos.contains(box->objectName()))
            box->setText(textos.value(box->objectName()));
    }
}

// The panel is filled in view mode as in edit mode; the box's text is left unselected.
void LegacyRecordDialog::PreencheNomes(RecordBox *box)
{
    if (const LegacyBoxField *field = legacyBoxField(m_fields, box->objectName()))
        MostraPainel(legacyHelpPanel(*field));
}

int LegacyRecordDialog::FiltraTecla(const RecordBox &box, int tecla) const
{
    const LegacyBoxField *field = legacyBoxField(m_fields, box.objectName());
    return field ? legacyFilterKey(field->filter, tecla) : tecla;
}

bool LegacyRecordDialog::ValidaCampos()
{
    const std::optional<CampoRecusado> recusado = legacyFirstRefusal(m_fields, textosCaixas());
    if (!recusado)
        return true;
    modGeneral::Mensagem(recusado->mensagem, caixa(recusado->caixa));
    return false;
}

std::optional<LinhaMontada> LegacyRecordDialog::MontaLinha()
{
    return legacyBuildLine(m_fields, prefixoLinha(), textosCaixas());
}

QString LegacyRecordDialog::prefixoLinha() const
{
    return m_fields.withSubtype ? modTRs::gsTR + modTRs::gsSubTipo : modTRs::gsTR;
}

} // namespace Lumis
