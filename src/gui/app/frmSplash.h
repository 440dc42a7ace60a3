#pragma once

#include <QWidget>

namespace Lumis {

/// The window shown while the program starts: the artwork and the program's version.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    frmSplash();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Lumis
