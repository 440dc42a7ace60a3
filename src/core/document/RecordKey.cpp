#include "core/document/RecordKey.h"

namespace Lumis::modConvenios {

QString RetornaTipoTR(const QString &linha)
{
    const QString key = linha.left(2);
    if (linha.size() < 3)
        return key;
    const QChar subtype = linha.at(2).toUpper();
    const bool keepsSubtype = (key == u"60" && QStringView(u"DAIMR").contains(subtype))
                              || (key == u"61" && subtype == u'R');
    return keepsSubtype ? key + subtype : key;
}

} // namespace Lumis::modConvenios
