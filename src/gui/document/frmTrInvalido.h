#pragma once

#include "gui/common/NamedWindow.h"
#include "gui/common/RecordPanel.h"

#include <QWidget>

#include <utility>

class QLabel;

namespace Lumis {

/// The panel shown under the document for a line whose record type the file's version does
/// not have: "Tipo de Registro Inválido" and an empty help panel. No fields, no buttons; it
/// never enters edit mode. One instance, created on first use (hidden, in the main window).
class frmTrInvalido
    : public QWidget
    , public NamedWindow
    , public RecordPanel
{
    Q_OBJECT

public:
    static frmTrInvalido *instance();
    QString Nome() const override;
    QWidget *helpFrame() const override;
    QWidget *helpText() const override;
    /// A line of a document, which the panel stands for.
    using Place = std::pair<const void *, qint32>;
    /// Has a screen reader speak the message, the focus left in the text, as the panel comes
    /// up (\a cameUp) or, shown already, stands for another line \a place than it was told for:
    /// once for each, as the caret moves along the line too.
    void announceFor(Place place, bool cameUp);

private:
    frmTrInvalido();

    QLabel *m_message = nullptr;
    Place m_announcedPlace{nullptr, -1};
    QWidget *m_helpFrame = nullptr;
    QWidget *m_helpText = nullptr;
};

} // namespace Lumis
