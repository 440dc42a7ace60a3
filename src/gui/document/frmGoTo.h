#pragma once

#include "gui/common/NamedWindow.h"

#include <QDialog>

class QLineEdit;

namespace Lumis {

/// "Ir para a linha ...": the user types a line number and the document's caret goes to the
/// start of that line. Modeless; it closes itself after a successful jump.
class frmGoTo
    : public QDialog
    , public NamedWindow
{
    Q_OBJECT

public:
    /// The dialog, created on first use (a fresh one with an empty box after a jump).
    static frmGoTo *instance();
    QString Nome() const override;

    /// Jumps to the line typed in txtGo; refuses a text that is not a number or not a line.
    void cmdGo_Click();

private:
    frmGoTo();

    QLineEdit *m_txtGo;
};

} // namespace Lumis
