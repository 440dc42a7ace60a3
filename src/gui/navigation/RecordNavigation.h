#pragma once

/// The main window's commands that move the document's caret and show the record reached. The
/// record-type moves scan the open text while paint events go on; Esc stops the scan and leaves
/// the caret where it was.
namespace Lumis::RecordNavigation {

/// Caret to the first line.
void IrParaInicio();
/// Caret to the start of the last line.
void IrParaFinal();
/// Caret to the first line of the record type before the caret line's, in the open text;
/// "Você está no primeiro TR do arquivo!" when there is none.
void ExibeTrAnterior();
/// Caret to the first line of the record type after the caret line's, in the open text;
/// "Você está no último TR do arquivo!" when there is none.
void ExibeProximoTr();
/// Copies the document's selection to the clipboard.
void CopiaTexto();

} // namespace Lumis::RecordNavigation
