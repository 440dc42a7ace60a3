#pragma once

#include <QString>

/// The file commands of the open document.
namespace Lumis::modDocument {

inline const QString OpenFailureMessage
        = QStringLiteral("Ocorreu o seguinte erro na abertura do arquivo: \r\n");
inline const QString SaveFailureMessage
        = QStringLiteral("Ocorreu o seguinte erro no momento de salvar o arquivo: \r\n");

/// Asks for a file ("Selecione o Arquivo"), starting in the folder of the file open last in this
/// run (the home folder before the first), and opens it in the document window; the caller has
/// closed any open document first. A cancelled dialog does nothing.
void AbreArquivo();
/// Writes the document to modGeneral::gsArquivo and clears the modified mark; a failure
/// shows the save message, keeps the mark and answers false.
bool SalvaArquivo();
/// Asks for a new path ("Salvar como ..."), starting in the open file's folder, and writes the
/// document there; the caption, the path and the modified mark follow the new file. Cancelled or
/// failed: false, nothing changed.
bool SalvaArquivoComo();

} // namespace Lumis::modDocument
