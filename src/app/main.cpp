/*
 * Starts the program. It checks the platform command line, builds the QApplication, installs the
 * reader-event filters, names the application and loads Qt's translations. It then registers
 * layout versions and hands a startup environment to modGeneral::Main before running the event
 * loop. The database opener is openLookupDatabase unless a lookup-data folder sits beside the
 * executable. gcnBanco is reset after the loop ends, while the application still exists.
 */
#include "accessibility/HiddenFocusRefusal.h"
#include "accessibility/WindowDeactivation.h"
#include "core/common/ProgramVersion.h"
#include "core/database/LookupQueries.h"
#include "gui/app/LookupDatabaseStartup.h"
#include "gui/app/QtTranslations.h"
#include "gui/app/Startup.h"
#include "gui/versions/VersionRegistrations.h"
#include "platform/XPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

/// The lookup data an installed program finds beside it; none when it runs from a build folder.
QString installedLookupData()
{
    const QString folder = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral(LUMIS_BIN_TO_LOOKUP_DATA));
    // A missing folder gives an empty string, which main takes to mean no installed data.
    // cleanPath folds any ".." in the relative path.
    return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    Lumis::PlatformCommandLine commandLine(QStringLiteral("Lumis"), argc, argv);
    // The failure's status is returned before any QApplication exists.
    if (!commandLine.canStart())
        return commandLine.reportFailure();
    QApplication application(commandLine.argc(), commandLine.argv());
    commandLine.applicationStarted();
    // Both filters go on right after the application exists, before Main creates any window.
    Lumis::tellReadersOnlyTheDeactivationOfWindowsLosingTheFocus(application);
    Lumis::refuseReadersFocusOnHiddenWidgets(application);
    QApplication::setOrganizationName(QStringLiteral("Lumis"));
    QApplication::setApplicationName(QStringLiteral("Lumis"));
    QApplication::setApplicationVersion(Lumis::ProgramVersion::current().text());
    Lumis::installQtTranslations(application);

    Lumis::registerLayoutVersions();
    Lumis::StartupEnvironment environment;
    environment.openDatabase = Lumis::openLookupDatabase;
    // The installed folder is captured by value, so the opener carries its own copy of the path.
    if (const QString installedData = installedLookupData(); !installedData.isEmpty()) {
        environment.openDatabase
                = [installedData] { return Lumis::openInstalledLookupDatabase(installedData); };
    }
    Lumis::modGeneral::Main(environment);
    const int status = QApplication::exec();
    // The reset happens before the application is destroyed; the loop's status is still returned.
    Lumis::modGeneral::gcnBanco.reset();
    return status;
}
