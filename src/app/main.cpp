#include "core/common/ProgramVersion.h"
#include "gui/app/LookupDatabaseStartup.h"
#include "gui/app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumis"));
    QApplication::setApplicationName(QStringLiteral("Lumis"));
    QApplication::setApplicationVersion(Lumis::ProgramVersion::current().text());

    Lumis::StartupEnvironment environment;
    environment.openDatabase = Lumis::openLookupDatabase;
    Lumis::modGeneral::Main(environment);
    return QApplication::exec();
}
