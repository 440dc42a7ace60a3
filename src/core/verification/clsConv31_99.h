#pragma once

#include "core/verification/FileChecker.h"

namespace Lumis {

/// The whole-file check of a 31/99 file.
class clsConv31_99 : public FileChecker
{
    Q_OBJECT

public:
    explicit clsConv31_99(QObject *parent = nullptr);

protected:
    bool VerificaTR10(qint32 lLinha) override;
};

} // namespace Lumis
