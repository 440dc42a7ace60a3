#pragma once

#include "gui/tables/LookupTableWindow.h"

namespace Lumis {

/// The table of federative units with their rates, filled when it is created.
class frmTabUFs : public LookupTableWindow
{
    Q_OBJECT

public:
    explicit frmTabUFs(QWidget *owner);
    QString Nome() const override;
};

} // namespace Lumis
