#pragma once

#include <QWidget>

class QScreen;

namespace NorvikAux {

/// A small free-standing calendar window that stays on top; Esc closes it. It opens with the
/// calendar's days focused. A day picked in it is only selected, not reported.
class frmCalendario : public QWidget
{
    Q_OBJECT

public:
    /// Loads the window at its place on \a screen.
    explicit frmCalendario(QScreen *screen);
};

} // namespace NorvikAux
