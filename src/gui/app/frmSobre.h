#pragma once

#include <QDialog>

namespace Lumis {

/// The About box: the program's logo, what it is, its version and its family.
class frmSobre : public QDialog
{
    Q_OBJECT

public:
    explicit frmSobre(QWidget *parent = nullptr);
};

} // namespace Lumis
