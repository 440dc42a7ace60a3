#pragma once

#include <QWidget>

class QLabel;

namespace Lumis {

/// The window shown while the program starts: the artwork and the program's version.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    frmSplash();

    /// Shows \a text, what start-up waits for, below the version.
    void showStatus(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_status;
};

/// Shows \a text on the splash that is up, if one is.
void showOnTheSplash(const QString &text);

} // namespace Lumis
