#pragma once

#include <QWidget>

namespace NorvikAux {

/// A small free-standing calendar window that stays on top; Esc closes it. A day picked in it
/// is only selected, not reported.
class frmCalendario : public QWidget
{
    Q_OBJECT

public:
    frmCalendario();
};

} // namespace NorvikAux
