#pragma once

#include "gui/common/NamedWindow.h"
#include "gui/common/RecordPanel.h"

#include <QWidget>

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
    /// Has a screen reader speak the message, the focus left in the text: called as the panel
    /// comes up, once (the window system may show a shown panel again, as its window maps).
    void announce() const;

private:
    frmTrInvalido();

    QLabel *m_message = nullptr;
    QWidget *m_helpFrame = nullptr;
    QWidget *m_helpText = nullptr;
};

} // namespace Lumis
