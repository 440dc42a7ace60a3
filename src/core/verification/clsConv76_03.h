#pragma once

#include "core/verification/FileChecker.h"

namespace Lumis {

/// The whole-file check of a 76/03 file.
class clsConv76_03 : public FileChecker
{
    Q_OBJECT

public:
    explicit clsConv76_03(QObject *parent = nullptr);
};

} // namespace Lumis
