/*
 * Declares the main-window services the document window calls: the MDI area, the caption and
 * status panels, message and yes/no boxes, the current record dialog, the wait cursor, and placing
 * a record dialog below the document.
 */
#pragma once

#include <QString>

class QMdiArea;
class QWidget;

namespace Lumis::DocumentHost {

// The main window's services the document window uses.
QMdiArea *mdiArea();
QString caption();
void setCaption(const QString &caption);
void setPanelText(int panel, const QString &text);
QString panelText(int panel);
void AcertaMenuArquivo(bool enabled);
void ExibePopUp();
void setToolEnabled(const QString &band, const QString &tool, bool enabled);
void Mensagem(const QString &text, QWidget *control = nullptr);
int SimNao(const QString &question, bool focusOnYes);
QWidget *currentRecordDialog();
void setCurrentRecordDialog(QWidget *dialog);
void DescarregaForm(const QString &name);
void setHourglass(bool shown);
void PosicionaFormTR(QWidget *dialog);

} // namespace Lumis::DocumentHost
