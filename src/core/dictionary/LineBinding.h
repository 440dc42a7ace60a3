#pragma once

#include "core/dictionary/clsTR.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

namespace Lumis {

/// Width of every record line of a fiscal text file.
inline constexpr qsizetype RecordLineWidth = 126;

/// The texts of a record dialog's field boxes, by the box's objectName.
using BoxTexts = QHash<QString, QString>;

/// A line rebuilt from the boxes, and what each box shows afterwards.
struct BuiltLine
{
    QString line;
    BoxTexts boxes;
};

/// What the help panel of a record dialog shows for one field. `lblTipo` is empty when the
/// field's format is neither "N" nor "X" (the panel then keeps its format text).
struct HelpPanel
{
    QString lblCampo;
    std::optional<QString> lblTipo;
    QString lblTamanho;
    QString txtMsg;
};

} // namespace Lumis

namespace Lumis::modConvenios {

/// Splits \a line into the boxes of \a tr: every boxed field's characters PosicaoIni to
/// PosicaoFim, trimmed of blanks. A field beyond the end of a short line reads as empty text.
BoxTexts RetornaValoresSemEspacos(const clsTR &tr, QStringView line);

/// Rebuilds the line of \a tr from \a boxes (a missing box reads as empty): the key, then every
/// boxed field trimmed and filled to its width, "N" with zeros on the left (keeping the
/// rightmost characters of a longer value), any other format with blanks on the right (keeping
/// the leftmost). The boxes then hold their filled values trimmed of blanks. Values are neither
/// checked nor capitalised here; validation comes before.
BuiltLine MontaLinha(const clsTR &tr, const BoxTexts &boxes);

/// As MontaLinha, except that an empty "N" box is written as blanks, so the unused type and
/// total pairs of the totals record stay blank.
BuiltLine MontaLinhaTR90(const clsTR &tr, const BoxTexts &boxes);

/// The help panel for \a field: its name, "Numérico" or "Alfanumérico", its width in positions
/// and its help text.
HelpPanel helpPanelOf(const clsCampo &field);

/// A width as the help panels write it: "1 posição", "14 posições".
QString widthInPositions(int tamanho);

/// The help panel for the field of \a tr edited by the box named \a box (exact comparison);
/// nothing when no field of \a tr has that box.
std::optional<HelpPanel> PreencheNomes(const QString &box, const clsTR &tr);

} // namespace Lumis::modConvenios
