#pragma once

#include "gui/tables/LookupTableWindow.h"

namespace Lumis {

/// The table of fiscal document models, filled when it is created.
class frmTabModelos : public LookupTableWindow
{
    Q_OBJECT

public:
    explicit frmTabModelos(QWidget *owner);
    QString Nome() const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace Lumis
