/*
 * Reads the lookup database's login and password from the user's settings, falling back to
 * built-in defaults for any that is unset.
 */
#include "core/database/DatabaseCredentials.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace Lumis {

DatabaseCredentials DatabaseCredentials::fromSettings()
{
    const QSettings settings(u"Lumis"_s, u"Lumis"_s);
    return {settings.value(u"Database/Login"_s, u"sa"_s).toString(),
            settings.value(u"Database/Password"_s, u"kelvorxn"_s).toString()};
}

} // namespace Lumis
