#pragma once

class QWidget;

namespace Lumis::modGeneral {

/// View mode of the record dialog \a frm: its field boxes locked on the button-face colour,
/// "Atualizar" hidden, "Editar" the default button; the document and the file commands enabled
/// again and the focus back in the document.
void BloqueiaEdicao(QWidget *frm);

/// The part of view mode that stays inside the record dialog \a frm: its field boxes locked on
/// the button-face colour, "Atualizar" hidden, "Editar" the default button. A dialog loaded
/// while the user works elsewhere takes only this, so it never moves the focus nor unlocks a
/// document that another dialog's edit holds.
void setDialogViewMode(QWidget *frm);

/// Edit mode of the record dialog \a frm: its field boxes unlocked on the window colour,
/// "Atualizar" shown, "Cancelar"; the document and the file commands disabled, so the line
/// being changed stays the caret's line.
void HabilitaEdicao(QWidget *frm);

/// The record dialog now in edit mode, or nullptr when every dialog is in view mode.
QWidget *recordInEdit();

/// Lays out the document window and the record dialog \a frm inside the main window: the
/// document on top, the dialog, 3825 twips high, below it, its help panel reaching its right
/// edge.
void PosicionaFormTR(QWidget *frm);

/// The document window's text box, when a document window exists.
QWidget *documentBox();

} // namespace Lumis::modGeneral
