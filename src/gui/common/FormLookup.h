#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace Lumis::modGeneral {

/// The first loaded window whose Nome() equals \a nome without regard to case, or nullptr.
QWidget *RetornaForm(const QString &nome);

/// Whether the first loaded window whose Nome() equals \a nome (any case) is visible; false
/// when there is none.
bool FormVisivel(const QString &nome);

/// Closes and unloads the first loaded window whose objectName equals \a nome exactly.
void DescarregaForm(const QString &nome);

/// Hides the grid search dialog "frmLocalizar" when it is visible and searches a window other
/// than \a nomeForm (or when \a nomeForm is "frmLocalizar" itself); it stays loaded.
void OcultaLocalizar(const QString &nomeForm);

/// The first list index of \a combo whose item data equals \a valor, or -1.
int RetornaIndiceCombo(const QComboBox *combo, int valor);

/// Whether the trimmed text of \a combo is new. An entry equal to it (any case) is selected
/// instead and false is answered; an empty text is never new.
bool TextoNovoCombo(QComboBox *combo);

} // namespace Lumis::modGeneral
