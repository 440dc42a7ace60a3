#pragma once

#include <QMetaType>
#include <QString>

namespace Lumis {

/// One problem that a whole-file check found: its message and the 1-based line it concerns,
/// 0 for a finding about the whole file (and for the closing rows of a clean check).
struct Problem
{
    QString message;
    qint32 line = 0;

    friend bool operator==(const Problem &, const Problem &) = default;
};

} // namespace Lumis

Q_DECLARE_METATYPE(Lumis::Problem)
