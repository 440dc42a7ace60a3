#pragma once

#include <QString>

namespace Lumis {

/// The program's version as major, minor and revision, taken from the build.
struct ProgramVersion
{
    int major = 0;
    int minor = 0;
    int revision = 0;

    /// The version this program was built as.
    static ProgramVersion current();

    /// Major, minor and revision as two digits each, read as one number: 2.7.0 gives 20700.
    int number() const;

    /// Major as plain text, minor and revision with two digits: "2.07.00".
    QString text() const;

    /// "Versão " followed by text(), as the splash and the About box show it.
    QString labelText() const;
};

/// A version number such as 20800 written with the mask "0.00.00": "2.08.00".
QString formatVersionNumber(int versionNumber);

} // namespace Lumis
