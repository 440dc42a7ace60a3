#pragma once

#include "gui/common/NamedWindow.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace Lumis {

/// "Propriedades do Arquivo": name, icon, path, size, line count, dates (UTC) and attributes
/// of the open file. Nothing in it can be changed; Esc closes it.
class frmDocInfo
    : public QDialog
    , public NamedWindow
{
    Q_OBJECT

public:
    explicit frmDocInfo(QWidget *parent = nullptr);
    QString Nome() const override;

private:
    void GetFileInfo();
    QLineEdit *addField(QFormLayout *form, const QString &label, const QString &name);

    QLabel *m_picture1;
    QLineEdit *m_txtName;
    QLineEdit *m_txtLocation;
    QLineEdit *m_txtSize;
    QLineEdit *m_txtNLines;
    QList<QLineEdit *> m_txtDate;
    QList<QCheckBox *> m_chkAttrib;
};

} // namespace Lumis
