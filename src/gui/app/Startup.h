#pragma once

#include "core/common/ProgramVersion.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace Lumis {

/// What start-up learnt of the lookup database.
struct DatabaseGate
{
    bool connectionOpen = false;     ///< the connection exists and is open
    bool minimumVersionRead = false; ///< the table of globals was read
    int minimumVersion = 0;          ///< the lowest program version the database accepts
    /// Why the database is not there, told in the warning box once the main window shows; empty
    /// when the user needs not know.
    QString unavailableNotice;
};

/// What start-up takes from outside, so that a test can play the clock and the database.
struct StartupEnvironment
{
    /// The current date and time; start-up's 3-second wait compares it with its start.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    /// Reaches the lookup database while the splash is up; by default there is none.
    std::function<DatabaseGate()> openDatabase = [] { return DatabaseGate{}; };
};

namespace modGeneral {

/// Starts the program: the splash for at least 3 seconds, the main window loaded, the lookup
/// database reached and its minimum-version gate applied, then the main window shown with the
/// document tools disabled and the gate's notice told. Returns once the main window is up.
void Main(const StartupEnvironment &environment = {});

/// The message shown when \a programVersion is older than the database's \a minimumVersion.
QString outdatedVersionMessage(const ProgramVersion &programVersion, int minimumVersion);

} // namespace modGeneral

} // namespace Lumis
