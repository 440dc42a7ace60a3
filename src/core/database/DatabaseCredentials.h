#pragma once

#include <QString>

namespace Lumis {

/// The login the program uses on the lookup database server, for the start-up check and for
/// the connection alike. Read from the user's settings; the password is kept in memory only
/// and is never logged, shown or written anywhere.
struct DatabaseCredentials
{
    QString login;
    QString password;

    /// The settings "Database/Login" and "Database/Password" of organisation and application
    /// "Lumis", with the server's long-standing login as their defaults. Reading them writes
    /// nothing back.
    static DatabaseCredentials fromSettings();
};

} // namespace Lumis
