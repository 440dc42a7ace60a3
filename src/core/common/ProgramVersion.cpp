/*
 * Builds the program's version from the build's numbers and writes it either as one packed number
 * or as dotted text with two-digit minor and revision. formatVersionNumber unpacks a packed number
 * into the same three parts and writes it the same way.
 */
#include "core/common/ProgramVersion.h"

#include "core/common/ProgramVersionNumbers.h"

#include <QStringLiteral>

namespace Lumis {

namespace {
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

ProgramVersion ProgramVersion::current()
{
    return {LUMIS_VERSION_MAJOR, LUMIS_VERSION_MINOR, LUMIS_VERSION_REVISION};
}

int ProgramVersion::number() const
{
    return major * 10000 + minor * 100 + revision;
}

QString ProgramVersion::text() const
{
    return QString::number(major) + QLatin1Char('.') + twoDigits(minor) + QLatin1Char('.')
           + twoDigits(revision);
}

QString ProgramVersion::labelText() const
{
    return QStringLiteral("Versão ") + text();
}

QString formatVersionNumber(int versionNumber)
{
    // Splits the packed number into its parts: 20800 gives 20800 / 10000 = 2, 20800 / 100 % 100 =
    // 8 and 20800 % 100 = 0.
    const ProgramVersion parts{versionNumber / 10000, versionNumber / 100 % 100,
                               versionNumber % 100};
    return parts.text();
}

} // namespace Lumis
