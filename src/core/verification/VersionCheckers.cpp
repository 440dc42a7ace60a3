#include "core/verification/VersionCheckers.h"

#include "core/verification/clsConv142_02.h"
#include "core/verification/clsConv31_99.h"
#include "core/verification/clsConv66_98.h"
#include "core/verification/clsConv76_03.h"

namespace Lumis {

std::unique_ptr<FileChecker> criaVerificador(QChar padrao, QObject *parent)
{
    switch (padrao.unicode()) {
    case u'0':
        return std::make_unique<clsConv66_98>(parent);
    case u'1':
        return std::make_unique<clsConv31_99>(parent);
    case u'2':
        return std::make_unique<clsConv142_02>(parent);
    case u'3':
        return std::make_unique<clsConv76_03>(parent);
    default:
        return nullptr;
    }
}

} // namespace Lumis
