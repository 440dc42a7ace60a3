#pragma once

#include "core/verification/FileChecker.h"

namespace Lumis {

/// The whole-file check of a 66/98 file.
class clsConv66_98 : public FileChecker
{
    Q_OBJECT

public:
    explicit clsConv66_98(QObject *parent = nullptr);

protected:
    bool VerificaTR10(qint32 lLinha) override;
};

} // namespace Lumis
