/*
 * Command-line entry that creates this computer's lookup database instance from the data folder
 * given as its one argument. Any wait for a building lock is reported on stdout through the
 * callback, and failure on stderr. The exit code is 2 for a wrong argument count, 1 when setup
 * fails and 0 when the instance was created or already existed.
 */
#include "core/database/LookupInstanceSetup.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Lumis;
using namespace Qt::StringLiterals;

// Usage: lumis-lookup-setup DATA-FOLDER
// Creates the lookup database instance of this computer's server from the files in
// DATA-FOLDER, unless it exists already.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(u"Lumis"_s);
    QCoreApplication::setApplicationName(u"Lumis"_s);
    QTextStream out(stdout);
    QTextStream errors(stderr);

    const QStringList arguments = QCoreApplication::arguments();
    // arguments() holds the program path first, so exactly one user argument gives a size of 2.
    if (arguments.size() != 2) {
        errors << "Usage: lumis-lookup-setup DATA-FOLDER\n";
        return 2;
    }
    const QString serverName = ownLookupServerName();
    BuildingLockWait wait;
    // The callback keeps a reference to out, which is declared before wait and so outlives it.
    wait.tellWaiting = [&out](const QString &text) { out << text << Qt::endl; };
    const auto outcome = setUpOwnLookupInstance(arguments[1], wait);
    if (!outcome) {
        errors << "The lookup database could not be created: " << outcome.message() << '\n';
        return 1;
    }
    const QString folder = ownLookupInstanceFolder();
    // Any successful outcome other than Created means an existing instance was found and left
    // untouched.
    if (*outcome == LookupSetupOutcome::Created) {
        out << "Created the lookup database of server " << serverName << " in " << folder << ".\n";
    } else {
        out << "The lookup database of server " << serverName << " exists in " << folder
            << "; left as it is. To build it again, delete that folder and run this again.\n";
    }
    return 0;
}
