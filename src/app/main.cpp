#include "core/common/ProgramVersion.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumis"));
    QApplication::setApplicationName(QStringLiteral("Lumis"));
    QApplication::setApplicationVersion(Lumis::ProgramVersion::current().text());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumis"));
    window.show();
    return QApplication::exec();
}
