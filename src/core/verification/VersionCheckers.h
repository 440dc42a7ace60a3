#pragma once

#include <QChar>

#include <memory>

class QObject;

namespace Lumis {

class FileChecker;

/// The checker of the layout version named by structure code \a code ("0" 66/98, "1" 31/99,
/// "2" 142/02, "3" 76/03); nullptr for any other code.
std::unique_ptr<FileChecker> checkerForCode(QChar code, QObject *parent = nullptr);

} // namespace Lumis
