#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <span>

namespace Lumis {

/// One field box of a record dialog's design: its objectName, the caption of the label above
/// it, its row (1-based, top to bottom within its group) and the caption of the sub-frame that
/// holds it (empty: directly in the record frame). A box takes the width of the field it is
/// bound to as its maximum length; only a box bound to no field states one. Rows follow each
/// other in tab order, so a table lists the boxes in tab order.
struct BoxDesign
{
    QStringView box;
    QStringView label;
    int row;
    QStringView group;
    std::optional<qint16> maxLength = {};
};

/// The design of a record dialog: its name (objectName, the name the dictionary binds), the
/// caption of its record frame `Frame1`, the box that takes the focus on "Editar" and the boxes
/// in tab order. The last fields say where a dialog departs from the common design, in twips;
/// unset, the common one holds.
struct RecordDialogDesign
{
    QStringView formName;
    QStringView title;
    QStringView firstBox;
    std::span<const BoxDesign> boxes;
    std::optional<int> atualizarLeft = {};
    std::optional<int> frame1Width = {};
    /// A line under the record frame's title, above the first row of boxes.
    QStringView secondTitleLine = {};
};

} // namespace Lumis
