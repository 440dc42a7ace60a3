#include "core/common/ProgramVersion.h"
#include "gui/app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumis"));
    QApplication::setApplicationName(QStringLiteral("Lumis"));
    QApplication::setApplicationVersion(Lumis::ProgramVersion::current().text());

    Lumis::modGeneral::Main();
    return QApplication::exec();
}
