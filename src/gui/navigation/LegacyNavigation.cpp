#include "gui/navigation/LegacyNavigation.h"

#include "core/common/Blanks.h"
#include "core/dictionary/CurrentRecord.h"
#include "core/document/DocumentView.h"
#include "core/layouts/Navigation.h"
#include "core/validators/FieldValidators.h"
#include "gui/common/RunState.h"
#include "gui/common/WarningBox.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordEditing.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/navigation/Navigators.h"
#include "gui/navigation/DictionaryNavigation.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

void fill(LegacyRecordDialog &dialog, DocumentView &box, qint32 line)
{
    const QString texto = modGeneral::RetornaLinha(box, line);
    modTRs::gsTR = trimBlanks(texto.left(2));
    if (dialog.fields().withSubtype)
        modTRs::gsSubTipo = trimBlanks(texto.mid(2, 1));
    dialog.fillFromLine(line, texto);
}

// The header's dates become the declared period when both are dates; otherwise nothing is
// declared and the error names the first that is not.
std::optional<QString> declarePeriod(LegacyRecordDialog &dialog, QStringView module)
{
    const QString first = dialog.boxNamed(u"txtDtInicial"_s)->text();
    const QString final = dialog.boxNamed(u"txtDtFinal"_s)->text();
    const QString error = u"Erro:  "_s + module + u"\\TR10 - data "_s;
    if (!modGeneral::ValidaData(first))
        return error + u"inicial inválida"_s;
    if (!modGeneral::ValidaData(final))
        return error + u"final inválida"_s;
    modConvenios::setDeclaredPeriod(first, final);
    return std::nullopt;
}

// The field under column \a coluna: the record key (and subtype letter) show the key box.
void selectField(const LegacyNavigationTarget &target, DocumentView &box, int coluna)
{
    const qint64 start = modGeneral::RetornaInicioLinha(box);
    const LegacyRecordFields &fields = target.dialog->fields();
    QStringView boxName;
    if (coluna == 1 || coluna == 2) {
        box.setSelection(start, 2);
        boxName = target.keyBox;
    } else if (coluna == 3 && fields.withSubtype) {
        box.setSelection(start + 2, 1);
        boxName = target.keyBox;
    } else {
        for (const LegacyBoxField &field : fields.fields) {
            if (coluna >= field.start && coluna < field.start + field.width) {
                box.setSelection(start + field.start - 1, field.width);
                boxName = field.box;
            }
        }
    }
    target.dialog->showCaretBox(boxName.isEmpty() ? nullptr
                                                  : target.dialog->boxNamed(boxName.toString()));
}

} // namespace

void navigateLegacyRecord(const LegacyNavigationTarget &target, QStringView module,
                          DocumentView &box, qint32 line, qint16 coluna, bool movedLeft)
{
    LegacyRecordDialog &dialog = *target.dialog;
    const bool isCurrent = modGeneral::gfrmTRAtual == &dialog;
    if (!isCurrent)
        modConvenios::hideCurrentDialog();
    // A current dialog of records 10 and 11 keeps what it shows while the caret stays on its line.
    if (!isCurrent || !target.fillOnlyWhenShown || dialog.filledLine() != line)
        fill(dialog, box, line);
    if (!isCurrent && target.declaresPeriod) {
        if (const std::optional<QString> error = declarePeriod(dialog, module)) {
            // The document takes its usual place above the dialog, which stays hidden.
            modGeneral::PosicionaFormTR(&dialog);
            modGeneral::Mensagem(*error);
            return;
        }
    }
    // A current dialog left hidden by a refused header is shown again.
    if (!isCurrent || !DocumentNavigators::frameOf(&dialog)->isVisible())
        modConvenios::showDialog(dialog);
    else
        dialog.update();
    selectField(target, box, movedLeft ? coluna - 1 : coluna);
    if (QWidget *documento = modGeneral::documentBox())
        documento->setFocus();
}

} // namespace Lumis
