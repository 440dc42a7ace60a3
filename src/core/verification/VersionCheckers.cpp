/*
 * Finds the layout version of a structure code and has that version create its checker, or returns
 * nullptr when no version matches.
 */
#include "core/verification/VersionCheckers.h"

#include "core/verification/FileChecker.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis {

std::unique_ptr<FileChecker> checkerForCode(QChar code, QObject *parent)
{
    const LayoutVersion *version = layoutVersionOfCode(code);
    return version ? version->createChecker(parent) : nullptr;
}

} // namespace Lumis
