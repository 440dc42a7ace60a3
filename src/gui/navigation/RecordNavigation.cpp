#include "gui/navigation/RecordNavigation.h"

#include "core/document/RecordTypeMoves.h"
#include "core/document/TextDocument.h"
#include "gui/common/BusyEventPass.h"
#include "gui/common/WarningBox.h"
#include "gui/document/DocumentTextView.h"
#include "gui/document/frmDocument.h"

namespace Lumis::RecordNavigation {

using namespace Qt::StringLiterals;

namespace {

using TypeLineFinder = qint32 (*)(const DocumentView &document, const QString &current,
                                  const std::function<bool()> &continuar);

/// Puts the caret at the start of the 0-based line and shows its record.
void moveToLine(frmDocument &document, qint32 lineIndex)
{
    document.jumpTo(document.documento().lineStart(lineIndex));
}

void moveToRecordType(TypeLineFinder findLine, const QString &noneMessage)
{
    frmDocument *document = frmDocument::loaded();
    if (!document)
        return;
    // A large text is read with the window answering, the user's input held back so that the
    // text cannot change under the scan; Esc stops the move where it stands.
    BusyEventPass events;
    events.start();
    const TextDocument &text = document->documento();
    const qint32 line = findLine(text, modGeneral::RetornaTRLinhaAtual(text),
                                 [&events] { return events.keepGoing(); });
    if (events.stopAsked())
        return;
    if (line == 0) {
        modGeneral::Mensagem(noneMessage);
        document->rtfText()->setFocus();
        return;
    }
    moveToLine(*document, line - 1);
}

} // namespace

void IrParaInicio()
{
    if (frmDocument *document = frmDocument::loaded())
        moveToLine(*document, 0);
}

void IrParaFinal()
{
    if (frmDocument *document = frmDocument::loaded())
        moveToLine(*document, modGeneral::RetornaTotalLinhas(document->documento()) - 1);
}

void ExibeTrAnterior()
{
    moveToRecordType(&RecordTypeMoves::previousTypeLine, u"Você está no primeiro TR do arquivo!"_s);
}

void ExibeProximoTr()
{
    moveToRecordType(&RecordTypeMoves::nextTypeLine, u"Você está no último TR do arquivo!"_s);
}

void CopiaTexto()
{
    if (frmDocument *document = frmDocument::loaded())
        document->rtfText()->copy();
}

} // namespace Lumis::RecordNavigation
