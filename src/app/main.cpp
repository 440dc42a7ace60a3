#include "core/common/ProgramVersion.h"
#include "gui/app/LookupDatabaseStartup.h"
#include "gui/app/QtTranslations.h"
#include "gui/app/Startup.h"
#include "gui/dialogs/v142_02/RecordDialogs142_02.h"
#include "gui/dialogs/v31_99/RecordDialogs3199.h"
#include "gui/dialogs/v66_98/Navigation6698.h"
#include "gui/dialogs/v76_03/RecordDialogs7603.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumis"));
    QApplication::setApplicationName(QStringLiteral("Lumis"));
    QApplication::setApplicationVersion(Lumis::ProgramVersion::current().text());
    Lumis::installQtTranslations(application, QLocale());

    Lumis::Dialogs142_02::RegistraConvenio();
    Lumis::Dialogs6698::RegistraConvenio();
    Lumis::Dialogs3199::RegistraConvenio();
    Lumis::Dialogs7603::RegistraConvenio();
    Lumis::StartupEnvironment environment;
    environment.openDatabase = Lumis::openLookupDatabase;
    Lumis::modGeneral::Main(environment);
    return QApplication::exec();
}
