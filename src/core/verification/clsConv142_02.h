#pragma once

#include "core/verification/FileChecker.h"

namespace Lumis {

/// The whole-file check of a 142/02 file.
class clsConv142_02 : public FileChecker
{
    Q_OBJECT

public:
    explicit clsConv142_02(QObject *parent = nullptr);
};

} // namespace Lumis
