#pragma once

#include <QChar>

#include <memory>

class QObject;

namespace Lumis {

class FileChecker;

/// The checker of the layout version whose row of the version table holds structure code
/// \a code; nullptr for a code the table does not hold.
std::unique_ptr<FileChecker> checkerForCode(QChar code, QObject *parent = nullptr);

} // namespace Lumis
